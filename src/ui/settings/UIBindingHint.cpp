/*
 * Rebuilds the hint from its format each frame and writes it to the UIText on the same object, so
 * a rebinding shows without any event.
 */
#include "ui/settings/UIBindingHint.h"

#include "platform/input/Input.h"

#include <map>

namespace wr {
namespace {

std::string shown(const std::string& key) {
    static const std::map<std::string, std::string, std::less<>> arrows{
        {"Right", "\u2192"}, {"Left", "\u2190"}, {"Up", "\u2191"}, {"Down", "\u2193"}};
    auto it = arrows.find(key);
    return it == arrows.end() ? key : it->second;
}

} // namespace

std::string UIBindingHint::expand(const std::string& format) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        size_t open = format.find('{', i);
        size_t close = open == std::string::npos ? open : format.find('}', open);
        // With no "{" left, or one that is never closed, the rest is copied as it stands: "Press
        // {gas" stays whole.
        if (close == std::string::npos) {
            out += format.substr(i);
            break;
        }
        out += format.substr(i, open - i);
        std::string keys;
        for (auto& k : Input::bindings().keysFor(format.substr(open + 1, close - open - 1)))
            keys += (keys.empty() ? "" : " or ") + shown(k);
        // Keys Right and D give "→ or D"; an action without keys gives "-".
        out += keys.empty() ? "-" : keys;
        i = close + 1;
    }
    return out;
}

void UIBindingHint::onUpdate() {
    if (UIText* t = gameObject().getComponent<UIText>()) {
        std::string s = expand(format);
        // Assigned only on a difference, so an unchanged hint leaves the text alone.
        if (t->text != s) t->text = s;
    }
}

WR_REGISTER_COMPONENT(UIBindingHint);

} // namespace wr
