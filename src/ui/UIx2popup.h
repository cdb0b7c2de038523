#pragma once
// The double-gold offer popup.
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

class UIx2popup : public Component {
  public:
    int32_t gold = 0;      ///< the single amount offered
    int32_t totalGold = 0; ///< the doubled amount offered

    /// Fills the popup with the single and the doubled amount.
    virtual void setonStart(int32_t Gold, int32_t x2Gold) {
        gold = Gold;
        totalGold = x2Gold;
    }
};

} // namespace wr
