#pragma once
// A spinner: turns steadily about its own axes (a 2D level sees the turn about z).
#include "platform/runtime/Reflect.h"

namespace wr {

class AutoRotate : public Component {
  public:
    float xspeed = 0, yspeed = 0, zspeed = 0;

    void onUpdate() override;

    static void reflect(TypeBuilder<AutoRotate>& t) {
        t.field("xspeed", &AutoRotate::xspeed)
            .field("yspeed", &AutoRotate::yspeed)
            .field("zspeed", &AutoRotate::zspeed);
    }
};

} // namespace wr
