#pragma once
// Numbers as the player reads them: digits grouped in thousands.
#include <string>

namespace wr {

/// Whole number with a separator every three digits: 1234567 -> "1,234,567", -1234 -> "-1,234".
std::string formatGrouped(long long value, char separator = ',');
/// Number rounded to `decimals` places with grouped whole digits: (1234.56, 1) -> "1,234.6".
/// Not-a-number gives "NaN", infinities "Infinity" / "-Infinity".
std::string formatGrouped(double value, int decimals, char separator = ',',
                          char decimalPoint = '.');

} // namespace wr
