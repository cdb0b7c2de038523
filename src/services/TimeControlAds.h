#pragma once
// The interstitial pacing state. Reached class-wide through instance.
#include "platform/runtime/Reflect.h"

namespace wr {

class TimeControlAds : public Component {
  public:
    static inline Ref<TimeControlAds> instance;
    float countime = 0;         ///< pacing steps counted
    bool Block = false;         ///< interstitials blocked by a timed block
    bool BlockedByFull = false; ///< the next pacing step shows no interstitial

    /// Shows an interstitial unless blocked (no advert network is connected yet).
    virtual void ShowAds() {}

    void onCreate() override {
        if (!instance) instance.reset(this);
    }
};

} // namespace wr
