#pragma once
// A target board: its parts (TargetChildScript) report hits; the first hit on the board
// completes the level goal.
#include "core/RoadType.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class TargetScript : public Component {
  public:
    RoadType road = RoadType::None;
    bool isTargeted = false;

    void onStart() override { isTargeted = false; }

    static void reflect(TypeBuilder<TargetScript>& t) { t.field("road", &TargetScript::road); }
};

} // namespace wr
