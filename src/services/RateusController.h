#pragma once
// The rating panel's "not now": the panel goes away; the run controller's prompt counter
// limits how often it comes back.
#include "platform/runtime/Reflect.h"

namespace wr {

class RateusController : public Component {
  public:
    void NotNow_Click();

    static void reflect(TypeBuilder<RateusController>& t) {
        t.op("NotNow_Click", &RateusController::NotNow_Click);
    }
};

} // namespace wr
