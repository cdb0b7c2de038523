#pragma once
// The gold counter: shows the balance and counts up or down to every new balance.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <cstdint>

namespace wr {

class UItxtGoldTopRight : public Component {
  public:
    /// Share of the gap the counter moves each tick, and the tick in real seconds.
    static constexpr double kStepShare = 0.02;
    static constexpr double kTickSeconds = 0.02;

    Ref<UIText> txtGold;

    /// The step for counting from `shown` to `target` (halves round to even); 0 for gaps of
    /// 25 or less.
    static int64_t stepFor(int64_t shown, int64_t target);
    /// The number a counter text shows ("12,345" gives 12345; 0 for none).
    static int64_t shownNumber(const std::string& text);

    void onStart() override;
    void onDestroy() override;

  private:
    void onGoldChanged();
    Routine count(Ref<UIText> label, int64_t shown, int64_t target, int64_t step);
    bool registered_ = false;
    Ref<Component> countOwner_;
    RoutineHandle counting_;
};

} // namespace wr
