#pragma once
// A panel that buttons open and close by name: fades its own object in or out with the
// panels' fade (in 0.2 s, out 0.3 s, in real time).
#include "platform/runtime/Reflect.h"

namespace wr {

class UIPanelFade : public Component {
  public:
    /// Fades the panel in (switched on first).
    void Show();
    /// Fades the panel out (switched off at the end).
    void Hide();

    static void reflect(TypeBuilder<UIPanelFade>& t) {
        t.op("Show", &UIPanelFade::Show).op("Hide", &UIPanelFade::Hide);
    }
};

} // namespace wr
