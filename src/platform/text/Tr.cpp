/*
 * Looks a text up in the running engine's translations, falling back to the text itself, and fills
 * its numbered placeholders afterwards.
 */
#include "platform/text/Tr.h"

#include "platform/text/Translations.h"

namespace wr {

std::string tr(std::string_view msgid) {
    const Translations* t = Translations::current();
    return std::string(t ? t->lookup(msgid) : msgid);
}

std::string tr(std::string_view msgid, std::initializer_list<std::string_view> args) {
    std::string text = tr(msgid);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t close = text.find('}', i);
        // At most two digits fit: in "{12}" close - i is 3. Anything else, such as "{}" or a
        // number beyond the arguments, is copied as it stands.
        if (text[i] == '{' && close != std::string::npos && close > i + 1 && close - i <= 3) {
            std::string_view digits(text.data() + i + 1, close - i - 1);
            size_t n = 0;
            bool number = true;
            for (char c : digits) {
                number = number && c >= '0' && c <= '9';
                n = n * 10 + static_cast<size_t>(c - '0');
            }
            if (number && n >= 1 && n <= args.size()) {
                // Goes straight to `out`, so braces inside an argument are not expanded.
                out += *(args.begin() + (n - 1));
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace wr
