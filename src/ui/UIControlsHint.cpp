/*
 * Keeps the hint label in step with the bindings, the device last used, the pad layout and the
 * language. refresh runs every frame, compares these with what was last shown and rebuilds the
 * text through textFor only when one has changed.
 */
#include "ui/UIControlsHint.h"

#include "platform/input/Input.h"
#include "platform/text/Tr.h"
#include "platform/text/Translations.h"

#include <array>
#include <utility>

namespace wr {
namespace {

/// How a key is written in the hint: arrows as arrows, other keys by name.
std::string keyText(const std::string& key) {
    static const std::array<std::pair<const char*, const char*>, 4> arrows = {
        {{"Right", "\u2192"}, {"Left", "\u2190"}, {"Up", "\u2191"}, {"Down", "\u2193"}}};
    for (const auto& [name, symbol] : arrows)
        if (key == name) return symbol;
    return key;
}

// Joins through the translated "or" pattern one key at a time, so three keys nest: first "A or B",
// then that whole text "or C".
std::string keysText(const std::vector<std::string>& keys, bool pad) {
    if (keys.empty()) return pad ? tr("(no button)") : tr("(no key)");
    std::string out;
    for (const std::string& k : keys) {
        std::string name = pad ? Input::padButtonLabel(k) : keyText(k);
        out = out.empty() ? name : tr("{1} or {2}", {out, name});
    }
    return out;
}

} // namespace

std::string UIControlsHint::textFor(const std::string& untranslated,
                                    const InputBindings::Map& bindings, bool pad) {
    // Translation comes first, so a translated sentence can place its {button} marks in its own
    // order.
    std::string format = tr(untranslated);
    std::string out;
    size_t at = 0;
    while (at < format.size()) {
        size_t open = format.find('{', at);
        // A missing "{" makes close npos as well, so one test covers both plain text to the end
        // and a brace never closed; the rest is copied as it stands.
        size_t close = open == std::string::npos ? open : format.find('}', open);
        if (close == std::string::npos) {
            out += format.substr(at);
            break;
        }
        out += format.substr(at, open - at);
        std::string button = format.substr(open + 1, close - open - 1);
        auto found = bindings.find(button);
        // A name without a binding entry keeps its braces in the text, while an entry with an
        // empty key list prints "(no key)" or "(no button)".
        out += found != bindings.end() ? keysText(found->second, pad)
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
    bool pad = Input::lastDevice() == InputDevice::Gamepad;
    const InputBindings::Map& now = pad ? Input::padBindings().all() : Input::bindings().all();
    const Translations* t = Translations::current();
    std::string language = t ? t->active() : "";
    PadLayout layout = Input::padLayout();
    // filled_ forces the first fill even if the bindings equal the initial empty state. Without a
    // label nothing is recorded, so the text is still written once one is set.
    if (!label || (filled_ && now == shown_ && pad == shownPad_ && layout == shownLayout_ &&
                   language == shownLanguage_))
        return;
    shown_ = now;
    shownPad_ = pad;
    shownLayout_ = layout;
    shownLanguage_ = language;
    filled_ = true;
    label->text = textFor(pad && !padFormat.empty() ? padFormat : format, now, pad);
}

WR_REGISTER_COMPONENT(UIControlsHint);

} // namespace wr
