#pragma once
// A hint text that names the keys bound now: "{gas}", "{Direc}" and "{Reset}" in `format`
// become the action's keys ("→ or D"), so the hint follows every rebinding.
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"

#include <string>

namespace wr {

class UIBindingHint : public Component {
  public:
    std::string format;

    /// `format` with every "{action}" replaced by that action's keys.
    static std::string expand(const std::string& format);

    void onUpdate() override;

    static void reflect(TypeBuilder<UIBindingHint>& t) {
        t.field("format", &UIBindingHint::format);
    }
};

} // namespace wr
