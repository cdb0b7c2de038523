#pragma once
// tr(): the one way a text reaches the player. Every UI text is written in English in the code
// and the content and passed through tr() where it is shown; scripts/update-pot collects them
// into po/wreckride.pot for the translators.
#include <initializer_list>
#include <string>
#include <string_view>

namespace wr {

/// Marks `msgid` for the catalogue without translating it: for a constant that a UIText shows
/// (UIText translates its text where it is drawn).
constexpr const char* trNoop(const char* msgid) {
    return msgid;
}

/// `msgid` in the player's language (itself when there is no translation).
std::string tr(std::string_view msgid);
/// tr(msgid) with "{1}", "{2}", ... replaced by `args` in order (translations may reorder).
std::string tr(std::string_view msgid, std::initializer_list<std::string_view> args);

} // namespace wr
