#pragma once
// The countdown panel shown when the rider has come to rest: its animation counts down and,
// at its end, calls EndGame, which ends the run.
#include "platform/runtime/Reflect.h"

namespace wr {

class UICountimeEnd : public Component {
  public:
    /// Ends the run through the run controller (bound to the end of the panel's animation).
    void EndGame();

    static void reflect(TypeBuilder<UICountimeEnd>& t) { t.op("EndGame", &UICountimeEnd::EndGame); }
};

} // namespace wr
