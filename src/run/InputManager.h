#pragma once
// Turns the player's controls into driving commands: the virtual buttons "gas" (hold the
// gas), "Direc" (aim and release the launch arrow) and "Reset" (restart), and the gas pedal's
// press and release.
#include "core/PersistentSingleton.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class SimpleCarController;
class ArrowAutoRotate;
class GameManager;

class InputManager : public PersistentSingleton<InputManager> {
  public:
    static constexpr const char* kGasButton = "gas";
    static constexpr const char* kAimButton = "Direc";
    static constexpr const char* kResetButton = "Reset";
    /// The key that pauses and resumes a run. Escape belongs to the level's menu navigator: it
    /// pauses when no panel is open and otherwise backs out of the top panel only.
    static constexpr const char* kPauseKey = "P";
    /// The engine sound of held gas: start delay, volume, pitch; and of released gas.
    static constexpr float kGasSoundDelay = 0.25f, kGasSoundVolume = 0.5f, kGasSoundPitch = 0.5f;
    static constexpr float kIdleSoundDelay = 0.05f, kIdleSoundVolume = 0.05f;

    /// Set before the first frame; used by the run button.
    static inline Ref<InputManager> Instance;
    Ref<SimpleCarController> _Car;
    Ref<ArrowAutoRotate> _AutoArrowRotate;
    bool isSound = true; ///< the engine sound of held gas is playing

    /// The gas pedal pressed: gas with engine sound (nothing on a dead vehicle).
    void InputGas();
    /// The gas pedal released.
    void OutpuGas();
    /// Holds the gas and starts play (only before play has begun).
    virtual void Nhay();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<InputManager>& t) {
        t.op("InputGas", &InputManager::InputGas)
            .op("OutpuGas", &InputManager::OutpuGas)
            .op("Nhay", &InputManager::Nhay);
    }

  private:
    void fetchParts();
    /// True when `gm` holds a level's run that has not ended.
    static bool drivesARun(const GameManager* gm);
    /// A menu panel of the level's interface is open (its keys are the panel's).
    static bool menuPanelOpen();
    void pressGas(GameManager* gm);
    void releaseGas(GameManager* gm);
    void startAiming(GameManager& gm);
    void releaseAim(GameManager& gm);
    void setGas(bool held);
    bool carIsDead() const;
};

} // namespace wr
