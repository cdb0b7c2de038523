#pragma once
// The interstitial pacing state: the pacing counter, the timed block and the block of the
// next pacing step. The first instance survives scene changes and is reached class-wide
// through instance; a later one removes its own object. The pacing step itself is the run
// controller's CanShowAds.
#include "platform/runtime/Reflect.h"

namespace wr {

class TimeControlAds : public Component {
  public:
    static inline Ref<TimeControlAds> instance;

    float TimeShow = 30;        ///< real seconds of a timed block
    float countime = 0;         ///< pacing steps counted
    bool Block = false;         ///< interstitials blocked by a timed block
    bool BlockedByFull = false; ///< the next pacing step shows no interstitial

    /// Shows an interstitial unless blocked or the map is played on free trial.
    virtual void ShowAds();
    /// Blocks interstitials for `TimeShow` seconds of real time.
    void DelayAds();

    void onCreate() override;
    void onStart() override { Block = false; }
    void onDestroy() override;

    static void reflect(TypeBuilder<TimeControlAds>& t) {
        t.field("TimeShow", &TimeControlAds::TimeShow);
        t.op("ShowAds", &TimeControlAds::ShowAds).op("DelayAds", &TimeControlAds::DelayAds);
    }

  private:
    Routine blockFor(float seconds);
    bool owner_ = false;
};

} // namespace wr
