#pragma once
// Internal to the renderer: where a frame drawn in bands at once splits into them. The rows
// cost unevenly (open sky is cheap, layered hills are not), so the split follows the cost of
// each block of rows as measured on the frames before: every band gets about the same work.
#include <vector>

namespace wr {

class BandSplit {
  public:
    static constexpr int kBlockRows = 16; ///< bands start on multiples of this many rows

    /// Splits a frame `height` rows tall into `count` bands by the cost measured so far
    /// (equal rows at first, and again whenever the height changes).
    void plan(int height, int count);
    /// First row of band `band` of the planned split; band == count gives the height.
    int start(int band) const { return starts_[static_cast<size_t>(band)]; }
    /// Learns from how long each band of the planned split took (`seconds[band]`, one per
    /// band); non-finite or negative times are ignored.
    void learn(const std::vector<double>& seconds);

  private:
    int height_ = 0;
    std::vector<double> blockCost_; ///< share of the frame's cost per block, summing to 1
    std::vector<int> starts_{0, 0};
};

} // namespace wr
