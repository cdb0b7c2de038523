#pragma once
// The sound player of cries and body impacts: random clip names, a per-name limit on how
// often a clip may start, and pooled players so that many sounds can overlap.
#include "core/SingletonBehaviour.h"
#include "effects/SoundPlaySettings.h"
#include "effects/SoundPlayerInstance.h"
#include "effects/SoundPlayerPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/runtime/Template.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wr {

template <class T> class TypeBuilder;

class EffectsManager : public SingletonBehaviour<EffectsManager> {
  public:
    static constexpr const char* kSoundsFolder = "Sounds";
    static constexpr const char* kSoundInstancePath = "SoundsManagement/SoundInstance";
    /// Last-start time every clip name gets at creation, so none starts in the first second.
    static constexpr float kInitialPlayTime = 1;
    /// The only scene in which the names of kMenuSoundNames alone may play.
    static constexpr const char* kMenuSceneName = "Menu";
    static constexpr std::array<const char*, 2> kMenuSoundNames{"purchase", "no-money"};
    static constexpr std::array<const char*, 12> kScreamSoundNames{
        "scream_0", "scream_2", "scream_3", "9928", "9929", "9930",
        "9931",     "9932",     "9937",     "9938", "9939", "9940"};
    static constexpr std::array<const char*, 4> kImpactSoundNames{"impact_4", "impact_5",
                                                                  "impact_3", "impact_1"};
    static constexpr const char* kMusicName = "background-music";
    static constexpr float kMusicVolume = 0.04f;
    static constexpr float kMusicPitch = 1;

    std::map<std::string, AudioClipRef, std::less<>> sounds;
    std::map<std::string, float, std::less<>> soundsPlayDelays;
    Template soundInstanceTemplate;
    Ref<SoundPlayerInstance> musicPlayer;

    /// The stored sound switch; the settings store installs its reader here. Unset: on.
    static inline std::function<bool()> soundSwitch;
    static bool isSoundOn() { return !soundSwitch || soundSwitch(); }

    static void reflect(TypeBuilder<EffectsManager>& t);

    /// Registers the singleton, loads the player template and every clip of "Sounds".
    void onCreate() override;
    /// A uniformly chosen cry name.
    std::string GetPlayerRandomScreamSoundName();
    /// A uniformly chosen body-impact name.
    std::string GetPlayerRandomImpactSoundName();
    /// Plays clip `name` once unless it started within the last `timeDelay` seconds of game
    /// time; the player that plays it, or nullptr.
    SoundPlayerInstance* PlaySoundOnce(std::string_view name, SoundPlaySettings s, float timeDelay);
    /// Loops clip `name` (no rate limit; `timeDelay` is not used); the player, or nullptr.
    SoundPlayerInstance* PlaySoundLoop(std::string_view name, SoundPlaySettings s, float timeDelay);
    /// Loops the background music on a pooled player once.
    void PlayMusic();

    SoundPlayerPool& pool() { return *pool_; }

  private:
    double gameNow() const;
    SoundPlayerInstance* takePlayer();

    std::shared_ptr<SoundPlayerPool> pool_ = std::make_shared<SoundPlayerPool>();
};

} // namespace wr
