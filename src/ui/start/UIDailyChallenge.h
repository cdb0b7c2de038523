#pragma once
// The daily challenge card of the start menu: today's level, vehicle and skin (from the device
// clock, so --clock moves it), whether today's reward is still to win, and RIDE. The arrows
// step back through past days, whose challenges stay playable but pay nothing.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

struct DailyChallenge;

class UIDailyChallenge : public Component {
  public:
    /// Past days the arrows reach back.
    static constexpr int kDaysBack = 30;

    Ref<UIText> dayText;     ///< "TODAY" or the past day's date
    Ref<UIText> detailsText; ///< level, vehicle and skin
    Ref<UIText> rewardText;  ///< the reward still to win, or why there is none

    /// The day shown ("YYYY-MM-DD", UTC).
    const std::string& day() const { return day_; }
    /// The lines of the card for `challenge` when today is `today` and the reward of
    /// `paidDay` was paid last.
    static std::string detailsOf(const DailyChallenge& challenge);
    static std::string rewardOf(const std::string& day, const std::string& today,
                                const std::string& paidDay);

    /// Click: rides the challenge shown (through the loading scene).
    void Ride();
    /// Clicks: the day before, or the next day up to today.
    void Earlier();
    void Later();

    void onStart() override;

    static void reflect(TypeBuilder<UIDailyChallenge>& t) {
        t.field("dayText", &UIDailyChallenge::dayText)
            .field("detailsText", &UIDailyChallenge::detailsText)
            .field("rewardText", &UIDailyChallenge::rewardText)
            .op("Ride", &UIDailyChallenge::Ride)
            .op("Earlier", &UIDailyChallenge::Earlier)
            .op("Later", &UIDailyChallenge::Later);
    }

  private:
    void show();
    int back_ = 0; ///< days before today
    std::string day_;
};

} // namespace wr
