/*
 * Reuses idle sound players from queues keyed by object name. A template's object name is learned
 * from its first copy and remembered by path, so a later take can find the queue that push has
 * filled.
 */
#include "effects/SoundPlayerPool.h"

#include "effects/SoundPlayerInstance.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace wr {

SoundPlayerInstance* SoundPlayerPool::take(const Template& t) {
    if (auto g = groupOfTemplate_.find(t.path); g != groupOfTemplate_.end()) {
        auto& queue = idle_[g->second];
        while (!queue.empty()) {
            Ref<SoundPlayerInstance> p = queue.front();
            queue.pop_front();
            if (!p) continue; // destroyed while idle
            p->gameObject().setActive(true);
            return p.get();
        }
    }
    Engine& e = Engine::current();
    GameObject* obj = e.instantiate(t);
    if (!obj) return nullptr;
    auto* player = obj->getComponent<SoundPlayerInstance>();
    if (!player) {
        logError(t.path + ": the sound player template has no SoundPlayerInstance");
        e.destroy(*obj);
        return nullptr;
    }
    // push files a player under its object's current name, so renaming a player would put it where
    // take does not look for this template.
    groupOfTemplate_[t.path] = obj->name();
    e.dontDestroyOnLoad(*obj);
    // This yields an empty pointer unless a shared_ptr owns the pool, and the player's Push would
    // then fail.
    player->setPool(weak_from_this());
    player->Create();
    return player;
}

bool SoundPlayerPool::push(SoundPlayerInstance& player) {
    auto& queue = idle_[player.gameObject().name()];
    // A player that is already parked counts as a success but is not queued again, or two takes
    // could hand out the same one.
    if (std::find(queue.begin(), queue.end(), &player) != queue.end()) return true;
    // Dead references go before the count, so they use up none of the group's places.
    std::erase_if(queue, [](const Ref<SoundPlayerInstance>& r) { return !r; });
    if (queue.size() >= kMaxIdlePerGroup) return false;
    player.OnPush();
    queue.emplace_back(&player);
    return true;
}

size_t SoundPlayerPool::idleCount(const std::string& name) const {
    auto it = idle_.find(name);
    if (it == idle_.end()) return 0;
    return size_t(std::count_if(it->second.begin(), it->second.end(),
                                [](const Ref<SoundPlayerInstance>& r) { return bool(r); }));
}

} // namespace wr
