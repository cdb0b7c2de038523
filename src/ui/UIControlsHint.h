#pragma once
// The hint bar of a level: its text names the keys bound now, so a rebinding shows at once;
// after a gamepad press it names the pad's buttons instead (until a key is pressed again).
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UIControlsHint : public Component {
  public:
    /// The hint with "{gas}", "{brake}", "{Direc}" and "{Reset}" where the keys of that button go.
    std::string format;
    /// The hint shown while a gamepad is played, with "{gas}" etc. where that button's pad
    /// buttons go; `format` when empty.
    std::string padFormat;
    Ref<UIText> label; ///< the text shown; the UIText on this object when unset

    /// `format` (translated) with each button's keys filled in ("→ or D"), as `bindings` has
    /// them; with `pad`, the bindings are gamepad buttons, printed as pads label them ("A").
    static std::string textFor(const std::string& format, const InputBindings::Map& bindings,
                               bool pad = false);

    void onStart() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<UIControlsHint>& t) {
        t.field("format", &UIControlsHint::format)
            .field("padFormat", &UIControlsHint::padFormat)
            .field("label", &UIControlsHint::label);
    }

  private:
    void refresh();
    InputBindings::Map shown_;
    bool shownPad_ = false;
    PadLayout shownLayout_ = PadLayout::Xbox;
    std::string shownLanguage_;
    bool filled_ = false;
};

} // namespace wr
