#pragma once
// A basket hoop: the rider dropping into it scores `numStar`, once.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace wr {

class basketball : public Component {
  public:
    static constexpr const char* kPlayerTag = "Player";

    bool isGoal = false;
    int32_t numStar = 0;

    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<basketball>& t) { t.field("numStar", &basketball::numStar); }
};

} // namespace wr
