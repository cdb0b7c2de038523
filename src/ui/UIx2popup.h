#pragma once
// The double-gold offer after a run: keep the run's gold, or watch a video for twice as much.
// Each offer is answered once, so a second press while the popup fades out pays nothing more.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <cstdint>

namespace wr {

class UIx2popup : public Component {
  public:
    Ref<UIText> txtGold;   ///< the single amount, grouped
    Ref<UIText> txt2Gold;  ///< the doubled amount, grouped
    int32_t gold = 0;      ///< the single amount offered
    int32_t totalGold = 0; ///< the doubled amount offered

    /// Fills the popup with the single and the doubled amount (the gold is not credited yet).
    virtual void setonStart(int32_t Gold, int32_t x2Gold);
    /// Declines: credits `gold` and closes.
    void back_click();
    /// Accepts: asks for a rewarded video worth `totalGold`, blocks the next interstitial and
    /// closes; the video pays when it completes, and a video that does not complete (or none
    /// ready) pays the single amount.
    void x2_click();
    /// The offer was answered (until the next setonStart).
    bool answered() const { return answered_; }
    /// Leaving an open offer unanswered (restart, next level, home, quit) pays the single
    /// amount once, so the run's gold is never lost.
    void payIfUnanswered();

    void onDestroy() override;

    static void reflect(TypeBuilder<UIx2popup>& t) {
        t.field("txtGold", &UIx2popup::txtGold)
            .field("txt2Gold", &UIx2popup::txt2Gold)
            .field("gold", &UIx2popup::gold)
            .field("totalGold", &UIx2popup::totalGold);
        t.op("back_click", &UIx2popup::back_click).op("x2_click", &UIx2popup::x2_click);
    }

  private:
    void payUnlessDoubled(int32_t single);
    void close();
    bool answered_ = true; // no offer before the first setonStart
    bool quitHookAdded_ = false;
};

} // namespace wr
