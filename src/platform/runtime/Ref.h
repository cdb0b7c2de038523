#pragma once
// Weak references to engine-owned things (objects, components) that may be destroyed.
#include <memory>

namespace wr {

/// Liveness token held by every object and component; references watch it.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> watch() const { return token_; }
    /// Marks the owner dead for every reference at once (before it is freed).
    void end() { token_.reset(); }
    bool alive() const { return token_ != nullptr; }

  private:
    std::shared_ptr<char> token_;
};

/// A non-owning reference that turns null when its target is destroyed.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref(T& p) { reset(&p); }
    template <class U> Ref(const Ref<U>& o) requires std::is_convertible_v<U*, T*> {
        reset(o.get());
    }

    void reset(T* p = nullptr) {
        ptr_ = p;
        watch_ = p ? p->lifetime().watch() : std::weak_ptr<char>{};
    }
    /// The target, or nullptr when unset or destroyed.
    T* get() const { return ptr_ && !watch_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> watch_;
};

} // namespace wr
