#pragma once
// The level's first-run hints (the RUN button, the AIM and GAS captions): shown until the run
// starts, hidden from the moment driving starts until the level is reloaded (a button still held
// goes when let go). Switched only when the run's state changes, so they never flicker.
#include "core/GameState.h"
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class UIDrivingHints : public Component {
  public:
    std::vector<Ref<GameObject>> hints;

    /// Whether the hints show: only before the run starts.
    static bool shownFor(GameState state) { return state == GameState::before_gameplay; }

    void onStart() override;
    /// After the frame's play, so the hints go in the very frame driving starts.
    void onLateUpdate() override;

    static void reflect(TypeBuilder<UIDrivingHints>& t) {
        t.field("hints", &UIDrivingHints::hints);
    }

  private:
    void show(bool shown);
    bool shown_ = true;
    bool pending_ = false; ///< a held button waits to be hidden
};

} // namespace wr
