#pragma once
// The arrow trap: something on the chosen layers entering its zone starts a volley of arrows at
// the rider, one every `Delaytimes` seconds from its firing points in turn; it never rearms.
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <vector>

namespace wr {

class ArrowController : public Component {
  public:
    int32_t numArrow = 10;
    float speedDelay = 1;
    float gravityArrow = 5;
    float Force = 1000;
    bool Action = false;
    float Delaytimes = 0.5f;
    float countimedelay = 0;
    int32_t numcountArrow = 0;
    std::vector<Ref<GameObject>> PositionArrow;
    int32_t CountPos = 0;
    LayerMask layercol;

    /// Fires one arrow from the next firing point; past the last point it only starts over.
    void ForceArrow();

    void onUpdate() override;
    void onTriggerBegin(Collider& other) override;

    static void reflect(TypeBuilder<ArrowController>& t) {
        using C = ArrowController;
        t.field("numArrow", &C::numArrow)
            .field("speedDelay", &C::speedDelay)
            .field("gravityArrow", &C::gravityArrow)
            .field("Force", &C::Force)
            .field("Delaytimes", &C::Delaytimes)
            .field("PositionArrow", &C::PositionArrow)
            .field("layercol", &C::layercol);
    }

  private:
    void fireFrom(GameObject& point);
};

} // namespace wr
