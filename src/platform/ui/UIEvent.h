#pragma once
// Handlers added in code to a UI event (a click, a new slider value).
#include <functional>
#include <utility>
#include <vector>

namespace wr {

template <class... Args> class UIEvent {
  public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; returns a token for removeListener.
    int addListener(Handler h) {
        handlers_.emplace_back(next_, std::move(h));
        return next_++;
    }
    void removeListener(int token) {
        std::erase_if(handlers_, [&](auto& p) { return p.first == token; });
    }
    void removeAllListeners() { handlers_.clear(); }
    size_t listenerCount() const { return handlers_.size(); }
    /// Calls every handler in the order added (handlers may add or remove handlers).
    void invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [_, h] : copy)
            h(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

} // namespace wr
