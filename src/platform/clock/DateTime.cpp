/*
 * Converts between ISO 8601 text and a count of 100 ns ticks with an offset. Parsing runs small
 * readers that share one position in the text, checks the ranges, turns the date into a day number
 * and subtracts the offset to get the instant. Writing goes the other way: it adds the offset,
 * splits the ticks into days and time of day, and turns the day number back into a date. Both
 * directions count in 400-year eras, after which the Gregorian calendar repeats.
 */
#include "platform/clock/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace wr {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kFractionDigits = 7;
constexpr int32_t kLargestOffsetMinutes = 18 * 60;

struct Civil {
    int64_t year;
    int month; ///< 1..12
    int day;   ///< 1..31
};

/// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(Civil c) {
    // Years are counted from 1 March, which puts the leap day at the very end; January and
    // February belong to the year before.
    int64_t y = c.year - (c.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: year -1 gives -400 /
    // 400 = era -1, not 0.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (c.month + 9) % 12;
    // The fraction yields the days before a month counted from March: 31 for April (mp 1) and 61
    // for May (mp 2).
    int64_t doy = (153 * mp + 2) / 5 + c.day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil().
Civil civilFromDays(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, doe 146096, this is
    // 145999 / 365 = 399; without the last term it would be year 400, which is outside the era.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The month must already be within 1..12, as it indexes the table.
int daysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Rounds down where plain division rounds towards zero: floorDiv(-1, 86400) is -1. This keeps the
// remainders taken from it at 0 or above for moments before 1970.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

/// Reads exactly `n` digits at `at`; false when they are not digits.
bool digits(std::string_view s, size_t& at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    at += n;
    return true;
}

bool expect(std::string_view s, size_t& at, char c) {
    if (at >= s.size() || s[at] != c) return false;
    ++at;
    return true;
}

/// Ticks of the fraction digits at `at` (any count from 1), rounded down to 100 ns.
bool fraction(std::string_view s, size_t& at, int64_t& ticks) {
    size_t start = at;
    ticks = 0;
    int64_t scale = DateTime::kTicksPerSecond;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
        // One digit "5" gives 5000000 ticks. From the eighth digit on the scale is 0, so further
        // digits are read but add nothing.
        scale /= 10;
        ticks += (s[at] - '0') * scale;
        ++at;
    }
    return at > start;
}

/// "Z", "+HH:MM", "-HH:MM"; `present` false when the text ends here.
bool offset(std::string_view s, size_t& at, bool& present, int32_t& minutes) {
    present = at < s.size();
    if (!present) return true;
    if (s[at] == 'Z') {
        minutes = 0;
        return ++at == s.size();
    }
    int sign = s[at] == '+' ? 1 : s[at] == '-' ? -1 : 0;
    if (sign == 0) return false;
    ++at;
    int hh = 0, mm = 0;
    if (!digits(s, at, 2, hh) || !expect(s, at, ':') || !digits(s, at, 2, mm) || mm > 59)
        return false;
    minutes = sign * (hh * 60 + mm);
    // Nothing may follow the offset, and 18:00 either way is the largest accepted.
    return at == s.size() && std::abs(minutes) <= kLargestOffsetMinutes;
}

} // namespace

DateTime DateTime::plusSeconds(double seconds) const {
    return {ticks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), offsetMinutes};
}

DateTime DateTime::plusHours(int64_t hours) const {
    return {ticks + hours * kTicksPerHour, offsetMinutes};
}

std::string DateTime::toIso() const {
    int64_t local = ticks + offsetMinutes * kTicksPerMinute;
    int64_t seconds = floorDiv(local, kTicksPerSecond);
    // Never negative thanks to floorDiv(): one tick before 1970 is second -1 with a fraction of
    // 9999999.
    int64_t frac = local - seconds * kTicksPerSecond;
    int64_t days = floorDiv(seconds, kSecondsPerDay);
    int64_t inDay = seconds - days * kSecondsPerDay;
    Civil c = civilFromDays(days);
    int off = std::abs(offsetMinutes);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02lld:%02lld:%02lld.%0*lld%c%02d:%02d",
                  static_cast<long long>(c.year), c.month, c.day,
                  static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                  static_cast<long long>(inDay % 60), kFractionDigits, static_cast<long long>(frac),
                  offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    return buf;
}

std::string DateTime::localDate() const {
    return toIso().substr(0, 10);
}

std::optional<DateTime> DateTime::parseIso(std::string_view s) {
    size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!digits(s, at, 4, y) || !expect(s, at, '-') || !digits(s, at, 2, mo) ||
        !expect(s, at, '-') || !digits(s, at, 2, d))
        return std::nullopt;
    if (at >= s.size() || (s[at] != 'T' && s[at] != ' ')) return std::nullopt;
    ++at;
    if (!digits(s, at, 2, h) || !expect(s, at, ':') || !digits(s, at, 2, mi)) return std::nullopt;
    int64_t fracTicks = 0;
    if (at < s.size() && s[at] == ':') {
        ++at;
        if (!digits(s, at, 2, sec)) return std::nullopt;
        if (at < s.size() && s[at] == '.' && !fraction(s, ++at, fracTicks)) return std::nullopt;
    }
    // The month is checked before daysInMonth() uses it, and the order of these tests keeps it so.
    // A leap second (60) is refused.
    if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    bool hasOffset = false;
    int32_t off = 0;
    if (!offset(s, at, hasOffset, off)) return std::nullopt;
    int64_t localSeconds = daysFromCivil({y, mo, d}) * kSecondsPerDay + h * 3600 + mi * 60 + sec;
    int64_t localTicks = localSeconds * kTicksPerSecond + fracTicks;
    if (!hasOffset) off = systemOffsetMinutes(localTicks);
    // The text gives local time, so the offset is subtracted: 09:30 at +01:00 is stored as the
    // instant 08:30 UTC.
    return DateTime{localTicks - off * kTicksPerMinute, off};
}

int32_t DateTime::systemOffsetMinutes(int64_t ticks) {
    std::time_t t = static_cast<std::time_t>(floorDiv(ticks, kTicksPerSecond));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

} // namespace wr
