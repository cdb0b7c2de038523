#pragma once
// The editing state of a one-line text field: UTF-8 text, a caret between code points and a
// length limit counted in code points. Typed text goes in at the caret; keys by SDL name edit
// (Backspace, Delete, Left, Right, Home, End) or end the edit (Return, Keypad Enter, Escape).
#include <cstddef>
#include <string>
#include <string_view>

namespace wr {

struct TextEdit {
    enum class Outcome { Editing, Confirmed, Cancelled };

    std::string text;
    size_t caret = 0;         ///< byte offset into `text`, always at a code point's start
    size_t maxLength = 0;     ///< code points; 0: no limit
    bool allSelected = false; ///< the whole text is selected: typing replaces it

    /// Starts editing `initial` (cut to the limit) with the caret at its end.
    void reset(std::string initial);
    /// Selects the whole text (none when empty): typed text replaces it, Backspace or Delete
    /// clears it, and Left, Right, Home or End drop the selection with the caret at that end.
    void selectAll();
    /// Inserts `utf8` at the caret, leaving out control characters and what passes the limit.
    void type(std::string_view utf8);
    /// Applies one key; Return and Keypad Enter confirm, Escape cancels, other keys edit or do
    /// nothing.
    Outcome key(std::string_view name);
    /// Code points in `text`.
    size_t length() const;

  private:
    Outcome keyOnSelection(std::string_view name);
};

} // namespace wr
