#include "platform/ui/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wr {
namespace {

constexpr int kMaxDecimals = 12;

/// Inserts `separator` into a run of plain digits.
std::string groupDigits(const std::string& digits, char separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
        out.push_back(digits[i]);
    }
    return out;
}

/// Appends to a sign rather than prepending to the digits: GCC 12 at -O3 reports a false
/// -Wrestrict overlap for `"-" + std::string`.
std::string withSign(bool negative, const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + 1);
    if (negative) out.push_back('-');
    out.append(digits);
    return out;
}

} // namespace

std::string formatGrouped(long long value, char separator) {
    // Through unsigned arithmetic so the most negative value has a magnitude too.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    return withSign(value < 0, groupDigits(std::to_string(magnitude), separator));
}

std::string formatGrouped(double value, int decimals, char separator, char decimalPoint) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::abs(value));
    std::string text = buf;
    auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    std::string out = withSign(negative, groupDigits(whole, separator));
    if (!frac.empty()) {
        out.push_back(decimalPoint);
        out.append(frac);
    }
    return out;
}

} // namespace wr
