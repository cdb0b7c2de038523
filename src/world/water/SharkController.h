#pragma once
// The parent of a group of sharks: gathers its child sharks before its first frame.
#include "platform/runtime/Reflect.h"

#include <vector>

namespace wr {

class SharkMovement;

class SharkController : public Component {
  public:
    std::vector<Ref<SharkMovement>> Sharks;

    /// Collects every SharkMovement among its descendants.
    void onStart() override;

    static void reflect(TypeBuilder<SharkController>&) {}
};

} // namespace wr
