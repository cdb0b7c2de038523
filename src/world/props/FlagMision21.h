#pragma once
// A finish flag: the first object of `layer` to reach it completes the next road-map step.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class FlagMision21 : public Component {
  public:
    LayerMask layer;
    bool isoved = false;

    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<FlagMision21>& t) { t.field("layer", &FlagMision21::layer); }
};

} // namespace wr
