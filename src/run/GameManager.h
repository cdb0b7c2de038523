#pragma once
// The run controller: sets a run up once the level controller has spawned the vehicle, the
// rider and the aiming arrow; holds the run's state; pauses and resumes; ends the run with the
// statistics and the gold; restarts the level through "Loading"; and reacts to what happens
// during the run (leaving the vehicle, wall hits, the bridge wall, special skills, the demo
// ride of the start scene). One per scene; it dies with its scene.
#include "core/EventParam.h"
#include "core/GameState.h"
#include "core/PersistentSingleton.h"
#include "core/SceneNames.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <limits>
#include <string>

namespace wr {

class WheelJointCarMovement;
class SimpleCarController;
class ArrowAutoRotate;
class PlayerController;
class StickmanPlayer;
class bridgeWall;
class AbsSpecialSkill;
class CameraCenimaticController;
class CameraRig;
class GUIManager;
class CarsInfoObjectsAble;
class RaceStatsManager;
struct RaceStats;
struct SlowmotionParams;

class GameManager : public PersistentSingleton<GameManager> {
  public:
    // ---- scenes and settings ----
    static constexpr const char* kMenuScene = scenes::kMenu;
    static constexpr const char* kSelectMapScene = scenes::kSelectMap;
    static constexpr const char* kLoadingScene = scenes::kLoading;
    static constexpr const char* kLevelPrefix = scenes::kLevelPrefix;
    /// A level's scene sits at build index map number + this.
    static constexpr int kFirstLevelBuildIndex = scenes::kFirstLevelBuildIndex;
    static constexpr const char* kBridgeTag = "Bridge";
    static constexpr const char* kArrow2Tag = "Arrow_2";

    // ---- slow motion requests: target, in, hold, out (real seconds) ----
    static constexpr float kSlowTarget = 0.02f;
    static constexpr float kWallHitSlowIn = 0.5f, kWallHitSlowHold = 1.0f, kWallHitSlowOut = 0.4f;
    static constexpr float kOutCarSlowIn = 0.5f, kOutCarSlowHold = 0.75f, kOutCarSlowOut = 0.4f;
    static constexpr float kDemoSlowIn = 0.2f, kDemoSlowOut = 0.8f;
    static constexpr float kDemoSlowHold = std::numeric_limits<float>::max();

    // ---- camera ----
    static constexpr float kWallHitViewSize = 20.5f;
    static constexpr float kWallHitZoomSeconds = 1;
    static constexpr float kWallViewSeconds = 0.1f;

    // ---- demo ride ----
    static constexpr float kChangeDirDelay = 1; ///< seconds after set-up
    static constexpr float kGassingOnDelay = 5; ///< seconds after ChangeDir
    static constexpr float kGassingOnRepeat = 0.02f;
    static constexpr float kDemoAccelerationRate = 2000;
    static constexpr float kDemoMotorVolume = 0.25f, kDemoMotorPitch = 0.15f;

    // ---- reward ----
    /// The draw that decides how the gold of a run with a video ready is paid: 1..9.
    static constexpr int kRewardDrawMin = 1, kRewardDrawMax = 9;
    /// Draws from this value up offer the double-gold popup.
    static constexpr int kDoubleGoldDrawFrom = 8;
    static constexpr int kMaxRateUsShows = 2;
    static constexpr int kRateUsBuildIndices[3] = {4, 12, 16};

    /// Game seconds the countdown panel runs before it ends the run; 0 leaves the end to the
    /// countdown panel's own animation (its UICountimeEnd.EndGame).
    float endCountdownSeconds = 3;

    // ---- fields ----
    Ref<GameObject> Car;
    Ref<GameObject> Arrow;
    Ref<GameObject> Player;
    bool pause = false;
    bool isRunGame = false;
    Ref<WheelJointCarMovement> _WheelCar;
    Ref<SimpleCarController> _SimpleCar;
    Ref<ArrowAutoRotate> _AutoArrow;
    Ref<PlayerController> _PlayerCtrl;
    Ref<StickmanPlayer> _StickmanPlayer;
    Ref<GameObject> _bridge;
    Ref<bridgeWall> bridgeScr;
    float _savedTimeScale = 1;
    GameState _gameState = GameState::before_gameplay;
    bool ArrowFollowCar = false;
    bool OnoutCar = false;
    Vec3 offset;
    Ref<AbsSpecialSkill> SpeSkill;
    bool isActiveAnimationSpecialSkill = false;
    Ref<CameraCenimaticController> CameraCeni;
    bool isSlowmotion = false;
    int32_t CountBullet = 0;

    // ---- state ----
    /// The stored in-menu flag ("isInMenu", 1 when never written).
    static bool isInMenu();
    static void setIsInMenu(bool inMenu);
    /// isInMenu = the active scene is the start scene.
    void CheckisInMenu();
    GameState gameState() const { return _gameState; }
    /// Assigns only a different value.
    void setGameState(GameState state) {
        if (_gameState != state) _gameState = state;
    }

    // ---- run flow ----
    /// Run set-up, after the level controller put Car, Player and Arrow in place.
    virtual void Intitial();
    /// The run button: play starts.
    virtual void StartPlayerGame();
    /// A press of "gas" or the jump entry: before play (outside the menu) it starts play as
    /// the run button does, skipping the level's preview if it is showing; once play has
    /// begun or ended it changes nothing.
    void StartPlayFromInput();
    /// True while the level's preview waits to start or plays.
    bool previewInProgress();
    /// true pauses (time scale 0), false resumes (time scale 1).
    void Pause(bool v);
    virtual void UnPause();
    /// Keeps the current time scale as the saved one, then sets `newTimeScale`.
    virtual void SetTimeScale(float newTimeScale);
    /// Back to the saved time scale.
    void ResetTimeScale();
    /// Shows or hides the countdown panel at once.
    virtual void SetCountimeEndGame(bool isEnable);
    /// End of run: statistics, gold, the end-of-run screen.
    virtual void EndGame();
    /// Restarts the level through "Loading".
    void LoadCurrentScene();
    /// Losing the window's focus during play pauses as the pause button does; getting it back
    /// leaves the pause to the player.
    void onAppPause(bool paused) override;
    /// Panels off and a new run ahead (the next button loads the scene itself).
    void LoadNextScene();
    /// One interstitial pacing step.
    void CanShowAds();
    /// Cancels every pending delayed or repeating call (the demo ride).
    void _CanInvoke();
    /// Fades `target` (this object when null) in or out.
    void FadeAlpha(bool inOrOut, GameObject* target);
    /// Gold of `earned` with the vehicle's bonus percent: earned + percent × (earned div 100).
    static int32_t FinalGold(int32_t earned, int32_t bonusPercent);
    /// The run's score as it stood when the run ended (the end-of-run screen then resets the
    /// counter); -1 before the end.
    int32_t scoreAtEnd() const { return scoreAtEnd_; }
    /// The level scene name of a build index ("LV5" at 7).
    static std::string LevelNameOf(int buildIndex);

    // ---- in-run reactions ----
    /// The rider left the vehicle: arrow and driving panels away, slow motion on a walled bridge.
    virtual void OnUnActiveEven(const EventParam& obj);
    /// The vehicle hit a wall: slow motion while the rider is aboard, zoom out.
    void OnCarCollisionWallEvent(const EventParam& obj);
    /// Opens the bridge-wall options with the camera on the wall.
    virtual void FixWall();
    /// Stores the bridge's tilt rate (degrees).
    virtual void SlideWallValue(float value);
    /// Stores and shows whether the wall stands on the bridge.
    virtual void hasWallOnBridge(bool v);
    /// Closes the bridge-wall options and returns to the run.
    virtual void btnXFixWallAction();
    /// The rider was thrown off: the vehicle's wall and seat parts go.
    void SetOffWall();
    /// The special-skill button: fires the vehicle's skill (a tank while it has shots).
    void SpeciallSkill();
    /// Shows or hides the special-skill button at once.
    void SetSpecialSkill(bool v);
    /// Hides the speed lines.
    void disableSpecialAnim();
    /// The skill button shows exactly when the vehicle has a skill left to fire.
    void CheckHaveSpecialSkill();
    /// The rider's hands grip the vehicle's body.
    void SetHandControl();
    /// Demo ride: the vehicle drives off; gassing starts 5 s later, every 0.02 s.
    void ChangeDir();
    /// Demo ride: holds the gas ("Can't not get Car" and all calls cancelled without one).
    void GassingOn();
    /// Buys the map played on trial when the balance covers its price.
    virtual void BuyTrialMap();
    /// Skips the level's cinematic preview.
    void SkipPreview();
    /// Driving buttons and (faded) top options on or off, where they exist.
    virtual void BottomPopup(bool isEnable);
    /// Driving buttons and (faded) top options on or off.
    virtual void BottomPopupCenimatic(bool isEnable);
    /// Driving buttons on or off.
    virtual void _OnlyBottom(bool isEnable);
    /// Fades the top options to `v` when their presence differs from `v`.
    virtual void setOptionSplash(bool v);
    /// Opens (true) or closes the in-level shop.
    virtual void SetActiveShopPn(bool v);
    /// Fades the home button overlay.
    void setBtnHomeSplash(bool v);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<GameManager>& t);

  private:
    /// The follow camera's run-start follows, in a level run.
    void startCameraFollows();
    void cacheRunParts();
    void placeRiderOnVehicle();
    const CarsInfoObjectsAble* checkedVehicleRecord() const;
    void setRunBonusPercent(const CarsInfoObjectsAble* record);
    void announceRun(const CarsInfoObjectsAble* record);
    void hideArrowUntilAiming();
    void startDemoRide();
    void prepareLevelRun(CameraRig* rig, const CarsInfoObjectsAble* record);
    void pauseRun();
    void resumeRun();
    RaceStats& closeRunStats(RaceStatsManager& statsManager);
    void offerTrialMap();
    int32_t runBonusPercent(const RaceStats& stats) const;
    void silenceLevel();
    std::string levelToReload();
    void putAimingArrowAway();
    void leaveOnBareBridge(const std::string& scene, GUIManager* g);
    void leaveOnWalledBridge(const std::string& scene, GUIManager* g);
    void wallHitWhileAboard();
    void fireTankShot(const CarsInfoObjectsAble& record, GUIManager* g);
    void boostSpecialSkill(const CarsInfoObjectsAble* record, GUIManager* g);
    void creditOrOfferGold(int32_t finalGold);
    void maybeAskForRating();
    void makeOnlyCameraTarget(GameObject* target);
    void slowMotion(float in, float hold, float out);
    Routine loadLoadingScene();
    Routine countdownToEnd();
    RoutineHandle countdown_;
    int32_t scoreAtEnd_ = -1;
    float effectsVolumeAtPause_ = 1; // the game's effects volume that a resume brings back
};

} // namespace wr
