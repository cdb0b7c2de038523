#pragma once
// Base of objects that live in the ObjectPool: its group key is the object's name. The pool
// calls Create when it makes an instance, OnSummon when it hands an idle one out, OnPush when
// it parks one, and FailedPush when it refuses one (full).
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class PooledObject : public Component {
  public:
    /// The pool group this object belongs to (its object's name).
    const std::string& groupKey() const;
    /// Returns the object to the pool; FailedPush when the pool refuses it.
    void Push();

    /// The pool made this instance: the base activates it.
    virtual void Create();
    /// The pool handed this instance out again.
    virtual void OnSummon() {}
    /// The pool parked this instance: the base deactivates it.
    virtual void OnPush();
    /// The pool refused this instance: the base logs "Failed push!" and destroys the object.
    virtual void FailedPush();

    /// Creation step: caches the transform and lets the object survive scene changes.
    void onCreate() override;

  protected:
    Transform* cachedTransform_ = nullptr;
};

} // namespace wr
