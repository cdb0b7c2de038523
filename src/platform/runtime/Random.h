#pragma once
// The one seeded random generator behind every random call of the game.
#include <cstdint>

namespace wr {

class Random {
  public:
    /// Reseeds the shared generator; the same seed gives the same sequence.
    static void seed(uint64_t seed);
    /// The generator's whole state: seeding with it continues the same sequence from here.
    static uint64_t state();
    /// Uniform float in [0, 1].
    static float value();
    /// Uniform float in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    /// Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
};

} // namespace wr
