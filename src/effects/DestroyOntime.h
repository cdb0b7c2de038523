#pragma once
// Destroys its object a fixed time (game seconds) after the object's first frame.
#include "platform/runtime/Reflect.h"

namespace wr {

class DestroyOntime : public Component {
  public:
    float timeDestroy = 5; ///< game seconds

    static void reflect(TypeBuilder<DestroyOntime>& t) {
        t.field("timeDestroy", &DestroyOntime::timeDestroy);
    }

    void onStart() override;
};

} // namespace wr
