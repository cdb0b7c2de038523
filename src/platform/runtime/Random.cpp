/*
 * Generates a repeatable number sequence from one 64-bit state kept in ProcessState, where every
 * draw advances that shared state, so results depend on the seed and the order of calls.
 */
#include "platform/runtime/Random.h"

#include "platform/runtime/ProcessState.h"

namespace wr {
namespace {

// SplitMix64: small, fast and identical on every platform (std distributions are not).
struct RandomSlot {
    uint64_t state = 0x5EED5EEDULL;
};

uint64_t next() {
    uint64_t z = (ProcessState::of<RandomSlot>().state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

void Random::seed(uint64_t seed) {
    ProcessState::of<RandomSlot>().state = seed;
}

uint64_t Random::state() {
    return ProcessState::of<RandomSlot>().state;
}

float Random::value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never 1.
    return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, leaving the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first so the subtraction cannot overflow int. For range(-2, 3) the span is 5, giving
    // -2 to 2.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(next() % span);
}

} // namespace wr
