#pragma once
// Real time that returns a recorded run's frame times in order, then a fixed step.
#include "platform/runtime/Time.h"

#include <vector>

namespace wr {

class ReplayClock : public Clock {
  public:
    /// `after`: the step once the recorded times are used up.
    explicit ReplayClock(std::vector<double> times, double after = 1.0 / 60.0)
        : times_(std::move(times)), after_(after) {}
    double advance() override { return next_ < times_.size() ? times_[next_++] : after_; }

  private:
    std::vector<double> times_;
    size_t next_ = 0;
    double after_;
};

} // namespace wr
