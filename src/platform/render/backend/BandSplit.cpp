#include "platform/render/backend/BandSplit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wr {
namespace {

constexpr double kKeep = 0.5; ///< weight of the old estimate against the newest frame

void normalise(std::vector<double>& v) {
    double total = std::accumulate(v.begin(), v.end(), 0.0);
    for (double& x : v)
        x = total > 0 ? x / total : 1.0 / static_cast<double>(v.size());
}

} // namespace

void BandSplit::plan(int height, int count) {
    height = std::max(height, 0);
    count = std::max(count, 1);
    size_t blocks = static_cast<size_t>((height + kBlockRows - 1) / kBlockRows);
    if (height != height_ || blockCost_.size() != blocks) {
        height_ = height;
        blockCost_.assign(blocks, blocks ? 1.0 / static_cast<double>(blocks) : 0.0);
    }
    starts_.assign(static_cast<size_t>(count) + 1, height);
    starts_[0] = 0;
    // Band b starts at the first block boundary where the cost before it reaches b / count.
    double before = 0;
    int band = 1;
    for (size_t block = 0; block < blocks && band < count; ++block) {
        while (band < count && before >= static_cast<double>(band) / count - 1e-12)
            starts_[static_cast<size_t>(band++)] = static_cast<int>(block) * kBlockRows;
        before += blockCost_[block];
    }
    for (size_t b = 1; b < starts_.size(); ++b)
        starts_[b] = std::clamp(starts_[b], starts_[b - 1], height);
}

void BandSplit::learn(const std::vector<double>& seconds) {
    size_t bands = starts_.size() - 1;
    if (seconds.size() != bands || bands < 2 || blockCost_.empty()) return;
    for (double s : seconds)
        if (!std::isfinite(s) || s < 0) return;
    // Each band's time spread over its blocks, half by the old estimate's shape and half
    // evenly (so that the shape inside a band can change too).
    std::vector<double> measured(blockCost_.size(), 0.0);
    for (size_t b = 0; b < bands; ++b) {
        size_t from = static_cast<size_t>(starts_[b] / kBlockRows);
        size_t to = static_cast<size_t>((starts_[b + 1] + kBlockRows - 1) / kBlockRows);
        to = std::min(to, blockCost_.size());
        if (from >= to) continue;
        double old = std::accumulate(blockCost_.begin() + from, blockCost_.begin() + to, 0.0);
        double even = 1.0 / static_cast<double>(to - from);
        for (size_t k = from; k < to; ++k) {
            double shape = old > 0 ? blockCost_[k] / old : even;
            measured[k] = seconds[b] * 0.5 * (shape + even);
        }
    }
    normalise(measured);
    for (size_t k = 0; k < blockCost_.size(); ++k)
        blockCost_[k] = kKeep * blockCost_[k] + (1 - kKeep) * measured[k];
    normalise(blockCost_);
}

} // namespace wr
