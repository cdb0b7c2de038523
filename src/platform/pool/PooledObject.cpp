/*
 * Connects an object to the shared pool: Push offers it, and the hooks switch it on or off or
 * destroy it when refused.
 */
#include "platform/pool/PooledObject.h"

#include "platform/pool/ObjectPool.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

const std::string& PooledObject::groupKey() const {
    return gameObject().name();
}

void PooledObject::Push() {
    if (!ObjectPool::instance().Push(gameObject())) FailedPush();
}

void PooledObject::Create() {
    gameObject().setActive(true);
}

// An override must still deactivate the object, or prune drops it from the idle list.
void PooledObject::OnPush() {
    gameObject().setActive(false);
}

void PooledObject::FailedPush() {
    log("Failed push!");
    engine().destroy(gameObject());
}

void PooledObject::onCreate() {
    cachedTransform_ = &transform();
    engine().dontDestroyOnLoad(gameObject());
}

} // namespace wr
