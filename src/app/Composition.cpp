// The start-up order of a game engine, in one place. A new service adds its install function
// here, at the point where what it needs already exists.
#include "app/Composition.h"

#include "app/RunReport.h"
#include "app/Wiring.h"
#include "economy/GoldReport.h"
#include "effects/EffectsReport.h"
#include "platform/ads/AdNetworks.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/clock/ClockInstaller.h"
#include "platform/input/InputSystem.h"
#include "platform/os/LinkOpenerInstaller.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/settings/SettingsInstaller.h"
#include "platform/text/Translations.h"
#include "platform/ui/UISpriteDrawer.h"
#include "platform/ui/UiSystem.h"
#include "progression/DailyChallengeSession.h"
#include "replay/ReplayInstaller.h"
#include "services/AnalyticsInstaller.h"
#include "services/ServicesInstaller.h"

namespace wr {

void installAll(Engine& e, const LaunchOptions& o) {
    installClock(e, o); // before any service reads the date
    installLinkOpener(e, o);
    installSettings(e, o);       // early: the services after it read settings
    installTranslations(e, o);   // after the settings store, which names the language
    installReplayPlayer(e, o);   // after the settings store, before the services that read it
    installDailyChallenge(e, o); // after the replay player, whose settings mark a challenge
    installRunReport(e, o);      // after the settings store: the stored balance is known
    installGoldReport(e, o);     // likewise
    installEffectsReport(e, o);
    installPhysics(e, o); // before services that make bodies
    installAudio(e, o);
    installInput(e, o);
    installReplayRecorder(e, o); // after the input system, whose primary input it taps
    installRender(e, o);
    installCameraRig(e, o);
    installAnimator(e, o);
    installUi(e, o);
    installUiSprites(e, o);
    installAdNetworks(e, o); // after the settings store and the UI, before the game's services
    installAdServices(e, o); // after the advert networks
    installAnalytics(e, o);  // after the settings store, which holds the switch and the counters
    installWiring(e, o);     // last: connects the services once they all exist
}

} // namespace wr
