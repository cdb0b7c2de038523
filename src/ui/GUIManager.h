#pragma once
// The in-level interface hub: holds every panel and overlay of the level's interface, shows
// and hides them with alpha fades, lays them out when the level opens, hands the run's
// statistics to the end-of-run screen and plays the achievement trophy. Reached class-wide
// through Instance.
#include "core/EventParam.h"
#include "platform/runtime/Reflect.h"

namespace wr {

struct RaceStats;
class GUIManager;

/// The scene's panel controller: the stored one, else the first found in the scene (stored).
class GUIManagerInstance {
  public:
    GUIManager* get() const;
    GUIManager* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset(GUIManager* g = nullptr);

  private:
    mutable Ref<GUIManager> stored_;
};

class GUIManager : public Component {
  public:
    /// The one panel controller of the scene.
    static inline GUIManagerInstance Instance;

    Ref<GameObject> botomButton; ///< bar of driving buttons at the bottom of the screen
    Ref<GameObject> PauseSplash;
    Ref<GameObject> FixWallSplash;
    Ref<GameObject> btnHomeSplash;
    Ref<GameObject> OptionSlash; ///< the top option buttons
    Ref<GameObject> RaceFinish;  ///< the end-of-run screen (carries RaceFinishSplash)
    Ref<GameObject> ShopPn;
    Ref<GameObject> SpeedLine;
    Ref<GameObject> SpecialSkillLeftSplash;
    Ref<GameObject> FreeTrialPn;
    Ref<GameObject> CupAchievement; ///< the trophy played when an achievement completes
    Ref<GameObject> BGNotEnough;
    Ref<GameObject> BtnSkip; ///< skips the cinematic preview
    Ref<GameObject> x2popup; ///< the double-gold offer (carries UIx2popup)
    Ref<GameObject> Btnx2GoldInRaceFinish;
    Ref<GameObject> RateUs;
    Ref<GameObject> CountimeEndGamePn; ///< the countdown before a run ends (UICountimeEnd)
    bool isCuping = false;             ///< the trophy animation is playing

    /// Fades `target` in or out in real time through the screen fader; a missing target fades
    /// this object in, and is left alone when hiding (that would hide the whole interface).
    void FadeAlpha(bool inOrOut, GameObject* target);
    /// Shows or hides `panel` at once: a fade running on it stops and its graphics are shown
    /// at full opacity, so a panel faded out before comes back visible.
    static void SetPanelAtOnce(GameObject* panel, bool active);

    virtual void setHomeSplash(bool isEnable) { FadeAlpha(isEnable, btnHomeSplash.get()); }
    virtual void setBtnX2GoldFinish(bool v) { FadeAlpha(v, Btnx2GoldInRaceFinish.get()); }
    virtual void setx2popup(bool v) { FadeAlpha(v, x2popup.get()); }
    /// Switches off at once the panels of the run's screen.
    virtual void SetOffAllPn();
    virtual void SetPn(GameObject* Go, bool v) { FadeAlpha(v, Go); }
    virtual void SetPause(bool v) { FadeAlpha(v, PauseSplash.get()); }
    virtual void setBtnSkip(bool v) { FadeAlpha(v, BtnSkip.get()); }
    /// Opens the end-of-run screen with the run's statistics.
    virtual void ShowRaceStats(const RaceStats& currentRaceStats);
    virtual void GameEnd() {}
    virtual void setFreetrial(bool isEnable) { FadeAlpha(isEnable, FreeTrialPn.get()); }
    /// Plays the trophy animation unless one is playing.
    virtual void OnEnableCup(const EventParam& param);
    virtual void setisCuping(bool iscuping) { isCuping = iscuping; }
    virtual void isEnableCup(bool isEnable) { SetPanelAtOnce(CupAchievement.get(), isEnable); }

    void onCreate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<GUIManager>& t);

  private:
    void layOut();
    void showRunPanels();
    bool previewAlreadySeen() const;
};

} // namespace wr
