#pragma once
// The trophy animation's hooks: its clip marks the trophy as playing at its start and, at its
// end, clears the mark and switches the trophy off.
#include "platform/runtime/Reflect.h"

namespace wr {

class AchievemantAnimationController : public Component {
  public:
    /// The trophy started: the panel controller plays no second one meanwhile.
    void SetOnisCup();
    /// The trophy ended: the next one may play; the trophy is switched off.
    void setOffisCup();

    static void reflect(TypeBuilder<AchievemantAnimationController>& t) {
        t.op("SetOnisCup", &AchievemantAnimationController::SetOnisCup)
            .op("setOffisCup", &AchievemantAnimationController::setOffisCup);
    }
};

} // namespace wr
