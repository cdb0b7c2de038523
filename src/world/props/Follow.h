#pragma once
// Keeps its object at a target's position plus an offset, after every frame.
#include "platform/runtime/Reflect.h"

namespace wr {

class Follow : public Component {
  public:
    Ref<GameObject> target;
    Vec3 offset;

    void onLateUpdate() override;

    static void reflect(TypeBuilder<Follow>& t) {
        t.field("target", &Follow::target).field("offset", &Follow::offset);
    }
};

} // namespace wr
