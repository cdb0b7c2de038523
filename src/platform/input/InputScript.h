#pragma once
// Timed input scripts (--input FILE), one event per line:
//   <game seconds> press|release|tap <button>     a button of the project ("gas"; see
//                                                 resources/project/InputSettings.json), or
//                                                 a key by SDL name ("Space", "Left Ctrl"),
//                                                 pressed as the keyboard would
//   <game seconds> click <object path>            a click on a UI object, e.g. Canvas/Panel/Btn
//   <game seconds> type <text>                    text typed into the focused text field (the
//                                                 rest of the line, spaces kept)
//   <game seconds> key <key>                      a tap of a raw key by SDL name (Return,
//                                                 Escape, Backspace, Delete, Home, End, Left,
//                                                 Right, A..Z, 0..9, F1..F12, ...)
// Blank lines and lines starting with '#' are ignored. Events fire in the first frame whose game
// time reaches their time, in file order; a tap is a press and a release in the same frame.
#include <string>
#include <vector>

namespace wr {

struct ScriptEvent {
    enum class Kind { Press, Release, Tap, Click, Type, Key };
    double time = 0; ///< game seconds
    Kind kind = Kind::Press;
    std::string target; ///< button name, object path, typed text or key name
    int line = 0;       ///< 1-based line in the file
};

struct InputScript {
    std::string file;
    std::vector<ScriptEvent> events; ///< sorted by time, file order among equal times
    std::vector<std::string> errors; ///< "file:line: what"; a script with errors is not used

    /// Parses script text; `file` names it in error lines.
    static InputScript parse(const std::string& text, const std::string& file);
    /// Reads and parses a file (an error when it cannot be read).
    static InputScript load(const std::string& path);
};

/// Hands out the events of a script as game time passes.
class InputScriptPlayer {
  public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}
    /// Events due at `gameTime` that have not fired yet, in order.
    std::vector<ScriptEvent> due(double gameTime);
    bool finished() const { return next_ >= script_.events.size(); }
    /// Events that have not fired yet.
    size_t left() const { return script_.events.size() - next_; }
    /// The first event that has not fired yet; null when finished.
    const ScriptEvent* next() const { return finished() ? nullptr : &script_.events[next_]; }
    const InputScript& script() const { return script_; }

  private:
    InputScript script_;
    size_t next_ = 0;
};

} // namespace wr
