/*
 * Turns a text script into a time-ordered event list and hands the events out as game time passes.
 * parse() trims and numbers the lines, and parseLine() peels off time, action and target from left
 * to right, returning an empty string on success. A bad line is recorded and skipped, so one pass
 * collects errors from the whole script. The player walks the sorted list with an index that only
 * moves forward.
 */
#include "platform/input/InputScript.h"

#include "platform/input/ButtonDefaults.h"
#include "platform/input/InputBindings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace wr {
namespace {

constexpr double kTimeTolerance = 1e-6; ///< game time is a sum of float frame times
constexpr const char* kUsage =
    "expected \"<seconds> press|release|tap <button>\", \"<seconds> click <object path>\", "
    "\"<seconds> type <text>\" or \"<seconds> key <key>\"";

std::string trim(const std::string& s) {
    // The set includes \r because getline can leave one at the end of a line from a CRLF file.
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

/// Splits off the first word of `rest` (which keeps what follows, trimmed).
std::string firstWord(std::string& rest) {
    // Expects rest to have no leading blanks; with one, the word would come out empty.
    size_t end = rest.find_first_of(" \t");
    std::string w = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : trim(rest.substr(end));
    return w;
}

/// Parses one non-blank line; returns an error text, or fills `ev`.
std::string parseLine(std::string rest, ScriptEvent& ev) {
    std::string timeText = firstWord(rest);
    double t = 0;
    auto [ptr, ec] = std::from_chars(timeText.data(), timeText.data() + timeText.size(), t);
    // The number must use up the whole word: "1.5s" stops at the s and is refused. from_chars also
    // accepts "inf" and "nan", and a NaN would break the ordering that the sort by time needs.
    if (ec != std::errc() || ptr != timeText.data() + timeText.size() || !std::isfinite(t))
        return "bad time \"" + timeText + "\": " + kUsage;
    if (t < 0) return "time " + timeText + " is negative";
    ev.time = t;
    std::string verb = firstWord(rest);
    if (verb.empty()) return std::string("missing action: ") + kUsage;
    if (verb == "click") {
        if (rest.empty()) return "click without an object path";
        ev.kind = ScriptEvent::Kind::Click;
        ev.target = rest;
        return {};
    }
    if (verb == "type") {
        if (rest.empty()) return "type without a text";
        ev.kind = ScriptEvent::Kind::Type;
        ev.target = rest;
        return {};
    }
    if (verb == "key") {
        // These three are not bindable keys, so they are let through by name. An empty target
        // fails both tests and is reported as an unknown key.
        bool editing = rest == "Home" || rest == "End" || rest == "Delete";
        if (!editing && !InputBindings::isBindableKey(rest)) return "unknown key \"" + rest + "\"";
        ev.kind = ScriptEvent::Kind::Key;
        ev.target = rest;
        return {};
    }
    if (verb == "press")
        ev.kind = ScriptEvent::Kind::Press;
    else if (verb == "release")
        ev.kind = ScriptEvent::Kind::Release;
    else if (verb == "tap")
        ev.kind = ScriptEvent::Kind::Tap;
    else
        return "unknown action \"" + verb + "\": " + kUsage;
    std::string button = firstWord(rest);
    if (button.empty()) return verb + " without a button";
    // Some keys' names hold a space ("Left Ctrl").
    if (!rest.empty() && InputBindings::isBindableKey(button + " " + rest)) {
        // For "2.5 press Left Ctrl", button is "Left" and rest is "Ctrl". The joined name is a
        // bindable key, so rest is emptied and the leftover check below passes.
        button += " " + rest;
        rest.clear();
    }
    if (!rest.empty()) return "unexpected \"" + rest + "\" after the button";
    if (!projectButtonDefaults().keys.contains(button) && !InputBindings::isBindableKey(button))
        return "unknown button \"" + button + "\" (known: " + projectButtonDefaults().namesList() +
               ", or a key name such as Space)";
    ev.target = button;
    return {};
}

} // namespace

InputScript InputScript::parse(const std::string& text, const std::string& file) {
    InputScript s;
    s.file = file;
    std::istringstream in(text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        std::string line = trim(raw);
        // Tested after trimming, so an indented # starts a comment too, while one after an event
        // is part of that line. Skipped lines still count in lineNo.
        if (line.empty() || line[0] == '#') continue;
        ScriptEvent ev;
        ev.line = lineNo;
        if (auto err = parseLine(line, ev); !err.empty())
            s.errors.push_back(file + ":" + std::to_string(lineNo) + ": " + err);
        else
            s.events.push_back(std::move(ev));
    }
    // due() stops at the first event that is not yet due, so the list must be in time order. A
    // stable sort keeps a press ahead of a release written below it with the same time.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return s;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        InputScript s;
        s.file = path;
        s.errors.push_back(path + ": cannot read the input script");
        return s;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return parse(buf.str(), path);
}

std::vector<ScriptEvent> InputScriptPlayer::due(double gameTime) {
    std::vector<ScriptEvent> out;
    // After a long frame, everything that came due is returned in one call. With the tolerance, an
    // event at 0.3 fires at game time 0.2999995, because 0.3000005 reaches it. next_ never goes
    // back, so an event is handed out once.
    while (next_ < script_.events.size() && script_.events[next_].time <= gameTime + kTimeTolerance)
        out.push_back(script_.events[next_++]);
    return out;
}

} // namespace wr
