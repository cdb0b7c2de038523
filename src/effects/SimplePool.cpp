#include "effects/SimplePool.h"

#include "platform/runtime/Log.h"

#include <filesystem>

namespace wr {
namespace {
constexpr const char* kBloodKey = "Blood";
constexpr int kBloodOn = 1;
} // namespace

int SimplePool::countFor(size_t index) const {
    return index < amountToBuffer.size() ? amountToBuffer[index] : defaultBufferAmount;
}

const std::string& SimplePool::nameOf(size_t index) {
    if (names_.size() != objectTemplates.size()) {
        names_.clear();
        for (const Template& t : objectTemplates) {
            const Json* doc = t.empty() ? nullptr : engine().resources().json(t.path);
            if (doc && doc->is_object() && doc->contains("name") && (*doc)["name"].is_string())
                names_.push_back((*doc)["name"].get<std::string>());
            else
                names_.push_back(std::filesystem::path(t.path).filename().string());
        }
    }
    return names_[index];
}

GameObject* SimplePool::makeInstance(size_t index) {
    GameObject* obj = engine().instantiate(objectTemplates[index], &gameObject());
    if (!obj) return nullptr; // the template's error was logged
    obj->setName(nameOf(index));
    obj->setActive(false);
    PoolObject(*obj); // parks it with the first template of its name
    return obj;
}

void SimplePool::fill() {
    pooledObjects.resize(objectTemplates.size());
    made_.resize(objectTemplates.size());
    for (size_t i = 0; i < objectTemplates.size(); ++i) {
        std::erase_if(pooledObjects[i], [](const Ref<GameObject>& r) { return !r; });
        std::erase_if(made_[i], [](const Ref<GameObject>& r) { return !r; });
        int missing = countFor(i) - static_cast<int>(made_[i].size());
        for (int n = 0; n < missing; ++n) {
            GameObject* obj = makeInstance(i);
            if (!obj) break; // the template cannot be built
            made_[i].push_back(Ref<GameObject>(obj));
        }
    }
}

void SimplePool::onStart() {
    if (_instance.get() != this) return; // a later copy that is going away
    pooledObjects.assign(objectTemplates.size(), {});
    made_.assign(objectTemplates.size(), {});
    fill();
    lastScene_ = &engine().activeScene();
}

void SimplePool::onUpdate() {
    // Handed-out instances end with the scene they were placed in; make the pool whole again
    // once per scene so that effects do not run out for the rest of the game.
    if (_instance.get() != this || lastScene_ == &engine().activeScene()) return;
    lastScene_ = &engine().activeScene();
    fill();
}

GameObject* SimplePool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    if (objectType == kBloodKey && BloodEnabledSetting && BloodEnabledSetting() != kBloodOn)
        return nullptr;
    pooledObjects.resize(objectTemplates.size());
    for (size_t i = 0; i < objectTemplates.size(); ++i) {
        if (nameOf(i) != objectType) continue;
        auto& list = pooledObjects[i];
        std::erase_if(list, [](const Ref<GameObject>& r) { return !r || r->destroyRequested(); });
        if (list.empty()) return onlyPooled ? nullptr : engine().instantiate(objectTemplates[i]);
        GameObject* obj = list.front().get();
        list.erase(list.begin());
        obj->setParent(nullptr);
        obj->setActive(true);
        return obj;
    }
    return nullptr;
}

void SimplePool::PoolObject(GameObject& obj) {
    pooledObjects.resize(objectTemplates.size());
    for (size_t i = 0; i < objectTemplates.size(); ++i) {
        if (nameOf(i) != obj.name()) continue;
        obj.setActive(false);
        obj.setParent(&gameObject());
        pooledObjects[i].push_back(Ref<GameObject>(&obj));
        return;
    }
}

WR_REGISTER_COMPONENT(SimplePool);

} // namespace wr
