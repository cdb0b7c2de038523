#pragma once
// The clock of the daily rewards: one instance (surviving scene loads) whose `now` is taken
// from the device clock at start and on resume and runs on with real frame time in between.
#include "platform/clock/WallClock.h"
#include "platform/runtime/Engine.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace wr {

template <class T> class DailyRewardsCore : public Component {
  public:
    static inline Ref<T> _instance;

    bool isSingleton = true;
    std::string errorMessage;
    bool isErrorConnect = false;
    DateTime now; ///< the game's current local time
    int32_t maxRetries = 3;
    std::function<void(bool error, const std::string& message)> onInitialize;
    bool isInitialized = false;

    /// The live instance; else the first in the scene; else a new hidden object with one.
    static T* instance() {
        if (_instance) return _instance.get();
        Engine& e = Engine::current();
        if (T* found = e.findObjectOfType<T>(true)) return found;
        return &e.createObject(singletonName()).template addComponent<T>();
    }

    /// Advances `now` by this frame's real time once initialized.
    void TickTime() {
        if (isInitialized) now = now.plusSeconds(engine().time().unscaledDeltaTime);
    }

    /// "HH:MM:SS" of a span of `ticks` (hours beyond a day keep counting).
    static std::string GetFormattedTime(int64_t ticks) {
        int64_t seconds = ticks / DateTime::kTicksPerSecond;
        char buf[96];
        std::snprintf(
            buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
        return buf;
    }

    void onCreate() override {
        if (_instance && _instance.get() != this) {
            engine().destroy(gameObject());
            return;
        }
        if (isSingleton) engine().dontDestroyOnLoad(gameObject());
        _instance.reset(static_cast<T*>(this));
    }
    void onDestroy() override {
        if (_instance.get() == this) _instance.reset();
    }
    void onAppPause(bool paused) override {
        if (!paused) now = WallClock::now();
    }

  private:
    static std::string singletonName() { return "DailyRewards"; }
};

} // namespace wr
