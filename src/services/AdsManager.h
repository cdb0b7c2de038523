#pragma once
// The one door to the advert networks. Reached class-wide through Instance.
#include "platform/runtime/Reflect.h"

namespace wr {

class AdsManager : public Component {
  public:
    /// The manager, or none before one was created.
    static inline Ref<AdsManager> Instance;

    /// The ad-unit network's rewarded video is loaded (no network is connected yet: never).
    virtual bool IsRewardLoaded() const { return false; }

    void onCreate() override {
        if (!Instance) Instance.reset(this);
    }
};

} // namespace wr
