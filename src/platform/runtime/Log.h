#pragma once
// The debug log: plain lines to stderr, also kept in memory for reports and tests.
#include <string>
#include <string_view>
#include <vector>

namespace wr {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Writes a plain log line.
void log(std::string_view text);
/// Writes a warning line.
void logWarning(std::string_view text);
/// Writes an error line.
void logError(std::string_view text);

/// Process-wide capture of log lines, read by reports and tests.
class LogCapture {
  public:
    /// Every line written since start or the last clear().
    static const std::vector<LogLine>& lines();
    static void clear();
    /// True when a captured line contains `needle`.
    static bool contains(std::string_view needle);
    /// Number of captured lines containing `needle`.
    static int count(std::string_view needle);
    /// Turns writing to stderr on or off (capture continues).
    static void setEcho(bool echo);
};

} // namespace wr
