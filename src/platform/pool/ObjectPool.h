#pragma once
// The object pool: idle instances kept by group name (an instance's group is its object's
// name), parked as inactive children of one object that survives scene loads. Taking reuses
// an idle instance or makes one from a template; returning refuses when the group is full.
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Template.h"

#include <map>
#include <string>
#include <vector>

namespace wr {

class GameObject;

class ObjectPool : public Component {
  public:
    static constexpr int kDefaultCapacity = 16;

    /// The pool of the current engine (found, or made on an object "ObjectPool").
    static ObjectPool& instance();

    /// An idle instance of `group` placed at `position`/`rotation`, activated and summoned;
    /// else a new instance of `source` named `group` (Create is called on it). Null when the
    /// template cannot be built.
    GameObject* Summon(const std::string& group, const Template& source, Vec3 position = {},
                       Quat rotation = {});
    /// Parks `object` in the group of its name (deactivated, under the pool). False when the
    /// group is full; the object is then left as it is. Pushing a parked object does nothing.
    bool Push(GameObject& object);

    /// Most idle instances kept for `group` (at least 0).
    void SetCapacity(const std::string& group, int capacity);
    int Capacity(const std::string& group) const;
    /// Idle instances of `group` now.
    size_t IdleCount(const std::string& group);

    void onCreate() override;
    void onDestroy() override;

  private:
    void prune(const std::string& group);
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> idle_;
    std::map<std::string, int, std::less<>> capacity_;
};

} // namespace wr
