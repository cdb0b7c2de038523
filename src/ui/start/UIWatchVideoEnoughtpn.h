#pragma once
// The video button of the not-enough-gold panels.
#include "platform/runtime/Reflect.h"

namespace wr {

class UIWatchVideoEnoughtpn : public Component {
  public:
    /// A gold video; then closes the panel it sits on (the start scene's not-enough panel, the
    /// map selection's purchase confirmation).
    void watch();

    static void reflect(TypeBuilder<UIWatchVideoEnoughtpn>& t) {
        t.op("watch", &UIWatchVideoEnoughtpn::watch);
    }
};

} // namespace wr
