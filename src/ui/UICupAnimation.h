#pragma once
// The trophy animation's hooks: its clip marks the trophy as playing at its start and, at its
// end, clears the mark and switches the trophy off.
#include "platform/runtime/Reflect.h"

namespace wr {

class UICupAnimation : public Component {
  public:
    void Begin();
    void End();

    static void reflect(TypeBuilder<UICupAnimation>& t) {
        t.op("Begin", &UICupAnimation::Begin).op("End", &UICupAnimation::End);
    }
};

} // namespace wr
