/*
 * Replaces each {button} in the format with the keys bound to that button and writes the result
 * into a label. refresh runs at start and on every update, but rebuilds the text only when the
 * bindings differ from the copy it used last.
 */
#include "ui/UIControlsHint.h"

#include "platform/input/Input.h"

#include <array>
#include <utility>

namespace wr {
namespace {

constexpr const char* kKeySeparator = " or ";
constexpr const char* kUnbound = "(no key)";

/// How a key is written in the hint: arrows as arrows, other keys by name.
std::string keyText(const std::string& key) {
    static const std::array<std::pair<const char*, const char*>, 4> arrows = {
        {{"Right", "\u2192"}, {"Left", "\u2190"}, {"Up", "\u2191"}, {"Down", "\u2193"}}};
    for (const auto& [name, symbol] : arrows)
        if (key == name) return symbol;
    return key;
}

std::string keysText(const std::vector<std::string>& keys) {
    if (keys.empty()) return kUnbound;
    std::string out;
    for (const std::string& k : keys)
        out += (out.empty() ? "" : kKeySeparator) + keyText(k);
    return out;
}

} // namespace

std::string UIControlsHint::textFor(const std::string& format, const InputBindings::Map& bindings) {
    std::string out;
    size_t at = 0;
    while (at < format.size()) {
        size_t open = format.find('{', at);
        // Without an opening brace close becomes npos too, so plain text and an unclosed brace
        // both take the exit below and are copied unchanged.
        size_t close = open == std::string::npos ? open : format.find('}', open);
        if (close == std::string::npos) {
            out += format.substr(at);
            break;
        }
        out += format.substr(at, open - at);
        std::string button = format.substr(open + 1, close - open - 1);
        auto found = bindings.find(button);
        // An unknown button keeps its braces in the text, while a known button with an empty key
        // list shows kUnbound.
        out += found != bindings.end() ? keysText(found->second)
                                       : format.substr(open, close - open + 1);
        at = close + 1;
    }
    return out;
}

void UIControlsHint::onStart() {
    if (!label) label.reset(gameObject().getComponent<UIText>());
    refresh();
}

void UIControlsHint::onUpdate() {
    refresh();
}

void UIControlsHint::refresh() {
    const InputBindings::Map& now = Input::bindings().all();
    // filled_ is needed because an empty binding map equals the initial shown_, and the first text
    // would then never be written.
    if (!label || (filled_ && now == shown_)) return;
    shown_ = now;
    filled_ = true;
    label->text = textFor(format, now);
}

WR_REGISTER_COMPONENT(UIControlsHint);

} // namespace wr
