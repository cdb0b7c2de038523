#pragma once
// Turns real (unscaled) seconds into whole score points at a fixed rate, carrying the rest, so
// that a flight scores the same however many frames draw it: one point per 1/60 s, which is
// one point per frame at 60 frames a second.
namespace wr {

class ScoreTicks {
  public:
    static constexpr double kPointsPerSecond = 60;

    /// Adds `seconds` of real time and returns the whole points they complete.
    int add(double seconds) {
        if (!(seconds > 0)) return 0;
        carried_ += seconds * kPointsPerSecond;
        // A 1/60 s frame is a point even when the clock's sum falls a rounding step short.
        int points = static_cast<int>(carried_ + kRoundingSlack);
        carried_ -= points;
        return points;
    }

  private:
    static constexpr double kRoundingSlack = 1e-6;
    double carried_ = 0;
};

} // namespace wr
