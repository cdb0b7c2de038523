/*
 * Edits a UTF-8 string by byte offset while moving in whole code points. The helpers find
 * boundaries by skipping continuation bytes, and type() and key() move the caret through them.
 * While allSelected is set, type() clears the text before inserting and key() hands the editing
 * keys to keyOnSelection().
 */
#include "platform/ui/TextEdit.h"

namespace wr {
namespace {

bool continuation(char c) {
    // Continuation bytes have 10 as their top bits: 0xA9 masks to 0x80, while the lead byte 0xC3
    // masks to 0xC0.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t codePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        n += continuation(c) ? 0 : 1;
    return n;
}

/// Byte length of the code point starting at `s[0]` (1 for a stray byte).
size_t codePointBytes(std::string_view s) {
    size_t n = 1;
    while (n < s.size() && continuation(s[n]))
        ++n;
    return n;
}

// Steps back one byte, then on past continuation bytes: after a one-byte and a two-byte character,
// offset 3 goes through 2 to 1.
size_t previous(const std::string& s, size_t at) {
    if (at == 0) return 0;
    do
        --at;
    while (at > 0 && continuation(s[at]));
    return at;
}

size_t next(const std::string& s, size_t at) {
    return at >= s.size() ? s.size() : at + codePointBytes(std::string_view(s).substr(at));
}

} // namespace

size_t TextEdit::length() const {
    return codePoints(text);
}

void TextEdit::reset(std::string initial) {
    text.clear();
    caret = 0;
    allSelected = false;
    // Going through type() gives the initial text the same limit and control filter as typed text.
    type(initial);
}

void TextEdit::selectAll() {
    caret = text.size();
    allSelected = !text.empty();
}

void TextEdit::type(std::string_view utf8) {
    if (allSelected && !utf8.empty()) {
        text.clear();
        caret = 0;
        allSelected = false;
    }
    for (size_t i = 0; i < utf8.size();) {
        size_t n = codePointBytes(utf8.substr(i));
        unsigned char first = static_cast<unsigned char>(utf8[i]);
        bool control = n == 1 && (first < 0x20 || first == 0x7F);
        // Tested for each code point, so what fits is kept: with maxLength 3 and "ab" present,
        // typing "cd" adds only "c".
        if (!control && (maxLength == 0 || length() < maxLength)) {
            text.insert(caret, utf8.substr(i, n));
            caret += n;
        }
        i += n;
    }
}

TextEdit::Outcome TextEdit::key(std::string_view name) {
    if (name == "Return" || name == "Keypad Enter") return Outcome::Confirmed;
    if (name == "Escape") return Outcome::Cancelled;
    // Comes after the confirm and cancel keys, so those end the edit with the selection untouched.
    if (allSelected) return keyOnSelection(name);
    if (name == "Backspace" && caret > 0) {
        size_t from = previous(text, caret);
        text.erase(from, caret - from);
        caret = from;
    } else if (name == "Delete" && caret < text.size()) {
        text.erase(caret, next(text, caret) - caret);
    } else if (name == "Left") {
        caret = previous(text, caret);
    } else if (name == "Right") {
        caret = next(text, caret);
    } else if (name == "Home") {
        caret = 0;
    } else if (name == "End") {
        caret = text.size();
    }
    return Outcome::Editing;
}

TextEdit::Outcome TextEdit::keyOnSelection(std::string_view name) {
    if (name == "Backspace" || name == "Delete") {
        text.clear();
        caret = 0;
    } else if (name == "Left" || name == "Home") {
        caret = 0;
    } else if (name == "Right" || name == "End") {
        caret = text.size();
    } else {
        return Outcome::Editing; // other keys leave the selection as it is
    }
    allSelected = false;
    return Outcome::Editing;
}

} // namespace wr
