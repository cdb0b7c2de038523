/*
 * Walks text one sequence at a time: well-formed UTF-8 is copied through, and other bytes become
 * visible escapes. The JSON overload recurses through arrays and objects and rewrites only strings
 * and keys that fail the same check.
 */
#include "platform/text/Utf8Escape.h"

#include <cstdio>

namespace wr {
namespace {

// Length of the well-formed UTF-8 sequence starting at `i`, or 0 (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF).
size_t sequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    size_t n = b >= 0xC2 && b <= 0xDF   ? 2
               : b >= 0xE0 && b <= 0xEF ? 3
               : b >= 0xF0 && b <= 0xF4 ? 4
                                        : 0;
    // Rejecting a cut-off sequence here keeps the reads below inside the view.
    if (n == 0 || i + n > s.size()) return 0;
    // Only the second byte has lead-dependent limits: ED A0 would begin a surrogate, so ED stops
    // at 9F.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

bool isValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

} // namespace

std::string escapeInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = sequenceLength(text, i);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        char esc[5];
        std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += esc;
        // Advancing one byte lets decoding resume early: E2 82 41 gives "\xE2\x82A".
        ++i;
    }
    return out;
}

void escapeInvalidUtf8(nlohmann::json& doc) {
    if (doc.is_string()) {
        auto& s = doc.get_ref<std::string&>();
        if (!isValid(s)) s = escapeInvalidUtf8(s);
    } else if (doc.is_array()) {
        for (auto& item : doc)
            escapeInvalidUtf8(item);
    } else if (doc.is_object()) {
        // Keys cannot be renamed in place, so the object is rebuilt.
        nlohmann::json fixed = nlohmann::json::object();
        for (auto& [key, value] : doc.items()) {
            escapeInvalidUtf8(value);
            fixed[isValid(key) ? key : escapeInvalidUtf8(key)] = std::move(value);
        }
        doc = std::move(fixed);
    }
}

} // namespace wr
