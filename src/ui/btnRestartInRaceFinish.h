#pragma once
// The end-of-run screen's restart: the level again, with no click sound and no interstitial
// pacing step.
#include "platform/runtime/Reflect.h"

namespace wr {

class btnRestartInRaceFinish : public Component {
  public:
    void reset();

    static void reflect(TypeBuilder<btnRestartInRaceFinish>& t) {
        t.op("reset", &btnRestartInRaceFinish::reset);
    }
};

} // namespace wr
