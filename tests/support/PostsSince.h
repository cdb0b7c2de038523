#pragma once
// The event posts a stretch of a test made: counted from a start mark, so a test measures its
// own frames without resetting the process-wide counts.
#include "core/EventDispatcher.h"

#include <array>

namespace wr::test {

class PostsSince {
  public:
    PostsSince() { restart(); }
    /// Posts of `id` since the mark.
    long operator()(EventID id) const {
        const auto i = static_cast<size_t>(id);
        return EventDispatcher::postCounts()[i] - start_[i];
    }
    /// Moves the mark to now.
    void restart() { start_ = EventDispatcher::postCounts(); }

  private:
    std::array<long, kEventCount> start_{};
};

} // namespace wr::test
