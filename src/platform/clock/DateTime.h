#pragma once
// A moment of local time as the device shows it: an instant (100 ns ticks since 1970-01-01
// UTC) and the offset of local time from UTC. Written and read back exactly as ISO 8601 text
// with seven fractional second digits and the offset ("2026-12-24T09:30:00.0000000+01:00").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wr {

struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

    int64_t ticks = 0;         ///< 100 ns units since 1970-01-01 00:00 UTC
    int32_t offsetMinutes = 0; ///< local time minus UTC

    /// The same offset, `seconds` later (earlier when negative).
    DateTime plusSeconds(double seconds) const;
    /// The same offset, `hours` whole hours later.
    DateTime plusHours(int64_t hours) const;
    /// Round-trip ISO 8601 text of the local time with its offset.
    std::string toIso() const;
    /// The local calendar day as "YYYY-MM-DD".
    std::string localDate() const;

    /// Reads "YYYY-MM-DD[T| ]HH:MM[:SS[.fraction]]" followed by "Z", "+HH:MM", "-HH:MM" or
    /// nothing (then the system's local offset at that time is used). Empty on any other text.
    static std::optional<DateTime> parseIso(std::string_view text);
    /// The system's local offset from UTC, in minutes, at the instant `ticks`.
    static int32_t systemOffsetMinutes(int64_t ticks);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// `a` − `b` in ticks (the offsets do not matter: both are instants).
inline int64_t ticksBetween(const DateTime& a, const DateTime& b) {
    return a.ticks - b.ticks;
}

} // namespace wr
