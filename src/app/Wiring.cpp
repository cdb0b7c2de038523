// Connects the services to each other once they all exist: the persisted options (sound,
// blood, volumes, key bindings) and the screenshot requests of the game.
#include "app/Wiring.h"

#include "economy/SettingsKeys.h"
#include "effects/EffectsManager.h"
#include "effects/SimplePool.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScreenCapture.h"

namespace wr {
namespace {

// Our own option keys (the player's volume sliders).
constexpr const char* kMusicVolumeKey = "options-music-volume";
constexpr const char* kEffectsVolumeKey = "options-effects-volume";

// Gives the services functions that read the settings at each call, so a changed sound or blood
// option counts from the next question on, with no rewiring.
void wireOptions() {
    EffectsManager::soundSwitch = [] { return Keys::sound_.get() != 0; };
    SimplePool::BloodEnabledSetting = [] { return Keys::blood_enabled.get(); };
    auto& store = SettingsStore::current();
    // A volume that was not stored starts at full, 1.0. The listener is set after this, so a first
    // wiring does not write the loaded values back.
    Audio::setOptionsMusicVolume(store.getFloat(kMusicVolumeKey, 1.0f));
    Audio::setOptionsEffectsVolume(store.getFloat(kEffectsVolumeKey, 1.0f));
    // Both volumes are stored whichever one moved. The store is looked up again at call time,
    // because the local reference is gone by then.
    Audio::setOptionsVolumeListener([](float music, float effects) {
        auto& s = SettingsStore::current();
        s.setFloat(kMusicVolumeKey, music);
        s.setFloat(kEffectsVolumeKey, effects);
    });
    InputBindings::Storage bindingStore{[](const std::string& key) -> std::optional<std::string> {
                                            auto& s = SettingsStore::current();
                                            // Keeps a key that was not stored apart from one
                                            // stored as empty text.
                                            if (!s.hasKey(key)) return std::nullopt;
                                            return s.getString(key, "");
                                        },
                                        [](const std::string& key, const std::string& value) {
                                            SettingsStore::current().setString(key, value);
                                        }};
    // Both binding sets share these functions, so only the key text separates their entries.
    Input::bindings().setStorage(bindingStore);
    Input::padBindings().setStorage(bindingStore);
}

void wireScreenshots() {
    // A second instance of the game writes nothing into the data folder it does not hold.
    std::string readOnly = SettingsStore::current().readOnlyReason();
    ScreenCapture::setHandler([readOnly](const std::filesystem::path& path) {
        if (!readOnly.empty()) {
            logError("screenshot " + path.string() + " not saved: " + readOnly);
            return false;
        }
        auto* r = RenderSystem::current();
        if (!r) return false;
        r->captureScreenshot(path.string());
        return true;
    });
}

} // namespace

void installWiring(Engine&, const LaunchOptions&) {
    wireOptions();
    wireScreenshots();
}

} // namespace wr
