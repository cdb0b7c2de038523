#pragma once
// The hint bar of a level: its text names the keys bound now, so a rebinding shows at once.
#include "platform/input/InputBindings.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UIControlsHint : public Component {
  public:
    /// The hint with "{gas}", "{brake}", "{Direc}" and "{Reset}" where the keys of that button go.
    std::string format;
    Ref<UIText> label; ///< the text shown; the UIText on this object when unset

    /// `format` with each button's keys filled in ("→ or D"), as `bindings` has them.
    static std::string textFor(const std::string& format, const InputBindings::Map& bindings);

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIControlsHint>& t) {
        t.field("format", &UIControlsHint::format).field("label", &UIControlsHint::label);
    }

  private:
    void refresh();
    InputBindings::Map shown_;
    bool filled_ = false;
};

} // namespace wr
