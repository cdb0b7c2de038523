/*
 * Sends each line through write(), which echoes it to stderr while echo is on and stores it with
 * its level in one process-wide list that LogCapture reads and clears.
 */
#include "platform/runtime/Log.h"

#include <cstdio>

namespace wr {
namespace {

constexpr size_t kMaxCapturedLines = 20000;

struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (s.echo) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // The view need not end in a zero byte, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    // Once the list is full, new lines are dropped and the oldest kept until clear() makes room;
    // the echo goes on.
    if (s.lines.size() < kMaxCapturedLines) s.lines.push_back({level, std::string(text)});
}

} // namespace

void log(std::string_view text) {
    write(LogLevel::Log, text);
}
void logWarning(std::string_view text) {
    write(LogLevel::Warning, text);
}
void logError(std::string_view text) {
    write(LogLevel::Error, text);
}

const std::vector<LogLine>& LogCapture::lines() {
    return state().lines;
}
void LogCapture::clear() {
    state().lines.clear();
}
bool LogCapture::contains(std::string_view needle) {
    return count(needle) > 0;
}
int LogCapture::count(std::string_view needle) {
    // Counts lines, not occurrences; the stored text has no "error: " prefix to match.
    int n = 0;
    for (auto& l : state().lines)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}
void LogCapture::setEcho(bool echo) {
    state().echo = echo;
}

} // namespace wr
