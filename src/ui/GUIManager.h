#pragma once
// The in-level interface hub: holds every panel of the level's interface. Reached
// class-wide through Instance.
#include "platform/runtime/Reflect.h"

namespace wr {

struct RaceStats;

class GUIManager : public Component {
  public:
    /// The one panel controller of the scene.
    static inline Ref<GUIManager> Instance;

    Ref<GameObject> botomButton; ///< bar of driving buttons at the bottom of the screen
    Ref<GameObject> PauseSplash;
    Ref<GameObject> FixWallSplash;
    Ref<GameObject> btnHomeSplash;
    Ref<GameObject> OptionSlash;
    Ref<GameObject> RaceFinish;
    Ref<GameObject> ShopPn;
    Ref<GameObject> SpeedLine;
    Ref<GameObject> SpecialSkillLeftSplash;
    Ref<GameObject> FreeTrialPn;
    Ref<GameObject> BtnSkip;
    Ref<GameObject> x2popup;
    Ref<GameObject> Btnx2GoldInRaceFinish;
    Ref<GameObject> RateUs;
    Ref<GameObject> CountimeEndGamePn;

    /// Fades `target` in or out through the screen fader (this object when null and showing;
    /// nothing when null and hiding).
    void FadeAlpha(bool inOrOut, GameObject* target);
    void setHomeSplash(bool isEnable) { FadeAlpha(isEnable, btnHomeSplash.get()); }
    /// Switches off at once the panels of the run's screen.
    virtual void SetOffAllPn();
    virtual void SetPn(GameObject* Go, bool v) { FadeAlpha(v, Go); }
    virtual void SetPause(bool v) { FadeAlpha(v, PauseSplash.get()); }
    virtual void setBtnSkip(bool v) { FadeAlpha(v, BtnSkip.get()); }
    /// Opens the end-of-run screen with the run's statistics.
    virtual void ShowRaceStats(const RaceStats& currentRaceStats);

    static void reflect(TypeBuilder<GUIManager>& t);

    void onCreate() override { Instance.reset(this); }
    void onDestroy() override {
        if (Instance.get() == this) Instance.reset();
    }
};

} // namespace wr
