#pragma once
// The components of one kind that a system runs, kept by the system itself: components join
// when they are created and leave when they are destroyed, so a frame walks this short list
// instead of searching the whole scene.
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

#include <algorithm>
#include <vector>

namespace wr {

template <class T> class ComponentRegistry {
  public:
    /// Adds `c` (once).
    void add(T& c) {
        if (std::find(items_.begin(), items_.end(), &c) == items_.end()) items_.emplace_back(&c);
    }
    /// Removes `c`, and every entry whose component is gone.
    void remove(T& c) {
        std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.get() == &c; });
    }
    /// The components on objects active in the hierarchy and not being destroyed, in the
    /// order they joined (what a search of the scene would find, without the search). A copy:
    /// components may come and go while it is walked.
    std::vector<Ref<T>> live() const {
        std::vector<Ref<T>> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_)
            if (r && r->gameObject().activeInHierarchy() && !r->gameObject().destroyRequested())
                out.push_back(r);
        return out;
    }
    size_t size() const { return items_.size(); }

  private:
    std::vector<Ref<T>> items_;
};

} // namespace wr
