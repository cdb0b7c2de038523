#pragma once
// Base of every vehicle special skill. The run controller finds it on the vehicle object at run
// set-up and fires it from the skill button.
#include "platform/runtime/Reflect.h"

namespace wr {

class AbsSpecialSkill : public Component {
  public:
    /// Fires the skill if it is ready; the base does nothing.
    virtual void SpecialSkill() {}
};

} // namespace wr
