#pragma once
// Deactivates its object 2 game seconds after the object's first frame, once in its lifetime.
#include "platform/runtime/Reflect.h"

namespace wr {

class DisableOntime : public Component {
  public:
    static constexpr float kDelay = 2; ///< game seconds

    void onStart() override;

  private:
    Routine DisableLater();
};

} // namespace wr
