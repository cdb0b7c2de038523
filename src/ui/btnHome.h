#pragma once
// The level's interface buttons: restart, next, pause and resume, the in-level shop, the
// double-gold video, map selection, the trial map purchase and the preview skip. Scene buttons
// bind these operations.
#include "platform/runtime/Reflect.h"

namespace wr {

class btnHome : public Component {
  public:
    static constexpr const char* kClickSound = "click";
    static constexpr const char* kSelectMapScene = "SelectMap";

    /// Click; restarts the level; then one interstitial pacing step.
    void reset();
    /// Click; panels off before leaving; one interstitial pacing step; then the next map when
    /// it is open, else the map selection.
    void Next();
    /// Click; true pauses, false resumes.
    void pause(bool unpause);
    /// Click; the in-level shop shown (true) or hidden, the home button the other way.
    void SetOffShopPn(bool v);
    /// A rewarded video paying the run's final gold again; blocks the next interstitial and
    /// hides this button.
    void X2Gold();
    /// Loads the map selection in the background.
    void SelectMap();
    /// Click; buys the map played on free trial.
    void BuyTrialMap();
    /// Click; skips the cinematic preview.
    void Skip();

    static void reflect(TypeBuilder<btnHome>& t) {
        t.op("reset", &btnHome::reset)
            .op("Next", &btnHome::Next)
            .op("pause", &btnHome::pause)
            .op("SetOffShopPn", &btnHome::SetOffShopPn)
            .op("X2Gold", &btnHome::X2Gold)
            .op("SelectMap", &btnHome::SelectMap)
            .op("BuyTrialMap", &btnHome::BuyTrialMap)
            .op("Skip", &btnHome::Skip);
    }

  private:
    bool requireRunController(const char* what) const;
};

} // namespace wr
