/*
 * Keeps parked objects in lists by object name and hands them out again, longest parked first.
 * Summon and Push both prune the group's list before they look at it, so they can rely on its
 * entries being alive and inactive. The pool in use is remembered in a PoolSlot that instance,
 * onCreate and onDestroy keep in step.
 */
#include "platform/pool/ObjectPool.h"

#include "platform/pool/PooledObject.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"

#include <algorithm>

namespace wr {
namespace {

constexpr const char* kPoolObjectName = "ObjectPool";
struct PoolSlot {
    Ref<ObjectPool> pool;
};

} // namespace

ObjectPool& ObjectPool::instance() {
    if (!ProcessState::of<PoolSlot>().pool) {
        Engine& e = Engine::current();
        if (ObjectPool* found = e.findObjectOfType<ObjectPool>()) {
            ProcessState::of<PoolSlot>().pool.reset(found);
        } else {
            GameObject& obj = e.createObject(kPoolObjectName);
            e.dontDestroyOnLoad(obj);
            ProcessState::of<PoolSlot>().pool.reset(&obj.addComponent<ObjectPool>());
        }
    }
    return *ProcessState::of<PoolSlot>().pool.get();
}

void ObjectPool::onCreate() {
    if (!ProcessState::of<PoolSlot>().pool) ProcessState::of<PoolSlot>().pool.reset(this);
    engine().dontDestroyOnLoad(gameObject());
}

void ObjectPool::onDestroy() {
    // Only the remembered pool clears the slot; destroying a second one leaves it pointing at the
    // first.
    if (ProcessState::of<PoolSlot>().pool.get() == this) ProcessState::of<PoolSlot>().pool.reset();
}

void ObjectPool::prune(const std::string& group) {
    auto it = idle_.find(group);
    if (it == idle_.end()) return;
    // An entry stays idle only while it is alive, parked under the pool and inactive.
    std::erase_if(it->second, [this](const Ref<GameObject>& r) {
        return !r || r->parent() != &gameObject() || r->activeSelf() || r->destroyRequested();
    });
}

GameObject* ObjectPool::Summon(const std::string& group, const Template& source, Vec3 position,
                               Quat rotation) {
    prune(group);
    auto& list = idle_[group];
    if (!list.empty()) {
        GameObject* obj = list.front().get();
        list.erase(list.begin());
        // Unparented before it is placed, so the local position and rotation set below are also
        // the world ones. `source` plays no part on this path: the group name alone decides what
        // is reused.
        obj->setParent(nullptr, false);
        obj->transform().setLocalPosition(position);
        obj->transform().setLocalRotation(rotation);
        obj->setActive(true);
        for (PooledObject* p : obj->getComponents<PooledObject>())
            p->OnSummon();
        return obj;
    }
    GameObject* obj = engine().instantiate(source, position, rotation);
    if (!obj) return nullptr;
    // Push finds the group by this name, so an object renamed later is parked in another group.
    obj->setName(group);
    for (PooledObject* p : obj->getComponents<PooledObject>())
        p->Create();
    return obj;
}

bool ObjectPool::Push(GameObject& object) {
    const std::string& group = object.name();
    prune(group);
    auto& list = idle_[group];
    bool parked = std::any_of(list.begin(), list.end(),
                              [&](const Ref<GameObject>& r) { return r.get() == &object; });
    if (parked) return true;
    // Checked before OnPush runs, so a refused object is still untouched. A capacity of 0 refuses
    // every object.
    if (static_cast<int>(list.size()) >= Capacity(group)) return false;
    auto pooled = object.getComponents<PooledObject>();
    for (PooledObject* p : pooled)
        p->OnPush();
    // With PooledObject components, deactivating is left to OnPush; an override must leave the
    // object inactive, or the next prune drops the entry.
    if (pooled.empty()) object.setActive(false);
    object.setParent(&gameObject(), false);
    list.push_back(Ref<GameObject>(&object));
    return true;
}

void ObjectPool::SetCapacity(const std::string& group, int capacity) {
    // Lowering the capacity evicts nothing. With 10 idle and a new capacity of 4, all 10 stay and
    // Push refuses until fewer than 4 are left.
    capacity_[group] = std::max(0, capacity);
}

int ObjectPool::Capacity(const std::string& group) const {
    auto it = capacity_.find(group);
    return it == capacity_.end() ? kDefaultCapacity : it->second;
}

size_t ObjectPool::IdleCount(const std::string& group) {
    prune(group);
    auto it = idle_.find(group);
    return it == idle_.end() ? 0 : it->second.size();
}

WR_REGISTER_COMPONENT(ObjectPool);

} // namespace wr
