#pragma once
// For the check of process-wide state: one mutable namespace-scope variable among lines that
// are not (constants, a reference to a slot, a pointer to constant text, functions, members).
#include <string>

namespace wr {

constexpr int kLimit = 3;
const char* const kName = "counters";
static const std::string kTitle = "counters";
inline constexpr double kScale = 1.5;
int& aliasOfASlot();
int countOf(const std::string& what);
const char* g_label = "mutable pointer to constant text";

struct Holder {
    static inline int members_ = 0;
    int value = 1;
};

} // namespace wr
