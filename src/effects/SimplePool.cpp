/*
 * Keeps idle effect instances in one list per template and hands them out by name.
 * GetObjectForType() takes the front of a list, PoolObject() appends to its end, and fill() makes
 * instances until each template has its configured number. pooledObjects holds only the idle ones,
 * while made_ also remembers those handed out, so fill() replaces just the ones that no longer
 * exist. The lists, the names and the templates share one index.
 */
#include "effects/SimplePool.h"

#include "effects/EffectsReport.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"

#include <filesystem>
#include <set>

namespace wr {
namespace {
constexpr const char* kBloodKey = "Blood";
constexpr int kBloodOn = 1;

struct ReportedSlot {
    std::set<std::string> reported; ///< keys and scenes whose error was logged once
};

/// Logs `line` the first time `what` is met in this session.
void errorOnce(const std::string& what, const std::string& line) {
    // insert() reports whether the entry is new, so a repeated lookup of the same key or scene
    // logs nothing more.
    if (ProcessState::of<ReportedSlot>().reported.insert(what).second) logError(line);
}

} // namespace

SimplePool* SimplePool::Instance() {
    // The cached instance spares the scene search; without an engine there is nothing to search
    // and no error is logged.
    if (_instance) return _instance.get();
    Engine* e = Engine::currentIfAny();
    if (!e) return nullptr;
    if (SimplePool* found = e->findObjectOfType<SimplePool>()) {
        _instance.reset(found);
        return found;
    }
    const std::string& scene = e->activeScene().name();
    errorOnce("scene:" + scene, "SimplePool: scene \"" + scene +
                                    "\" has no effects pool (Effects/SimplePool): no effects");
    return nullptr;
}

void SimplePool::resetErrors() {
    ProcessState::of<ReportedSlot>().reported.clear();
}

void SimplePool::reportUnknownKey(const std::string& objectType) {
    errorOnce("key:" + objectType,
              "SimplePool: no effect template named \"" + objectType + "\" in objectTemplates");
}

int SimplePool::countFor(size_t index) const {
    return index < amountToBuffer.size() ? amountToBuffer[index] : defaultBufferAmount;
}

// Names are read from the template documents once and read again only when the number of templates
// changes. A template without a string "name" goes by the last part of its path. `index` must be
// below the template count, as it is not checked here.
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
    // PoolObject() finds the list by the object's name, so the name must be set before parking.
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
        // Counts the instances still existing, idle or in use: with 3 wanted and 1 of them
        // destroyed, one is made.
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
    // Stored before filling, so the check above holds again from the next frame on and the refill
    // runs once per scene change.
    lastScene_ = &engine().activeScene();
    fill();
}

GameObject* SimplePool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    // Applies only when a settings reader is installed; any value other than 1 switches blood off.
    if (objectType == kBloodKey && BloodEnabledSetting && BloodEnabledSetting() != kBloodOn)
        return nullptr;
    // Templates may have been added since the last call; resizing gives each a list and keeps the
    // existing ones.
    pooledObjects.resize(objectTemplates.size());
    for (size_t i = 0; i < objectTemplates.size(); ++i) {
        if (nameOf(i) != objectType) continue;
        auto& list = pooledObjects[i];
        // An object already marked for destruction can still be reached through its Ref, so it is
        // dropped here as well as the vanished ones.
        std::erase_if(list, [](const Ref<GameObject>& r) { return !r || r->destroyRequested(); });
        GameObject* obj = nullptr;
        if (list.empty()) {
            // This extra copy is not entered in made_, so it does not count towards the number
            // fill() keeps.
            if (!onlyPooled) obj = engine().instantiate(objectTemplates[i]);
        } else {
            obj = list.front().get();
            list.erase(list.begin());
            // Detached from the pool object first, so that it belongs to the scene and not to the
            // pool's children while in use.
            obj->setParent(nullptr);
            obj->setActive(true);
        }
        // Counts only effects really handed out, not requests that found the list empty.
        if (obj) EffectsReport::placed(objectType);
        // The first template of that name decides, even with nothing to give; the error below is
        // for names no template has.
        return obj;
    }
    reportUnknownKey(objectType);
    return nullptr;
}

// Matches by name alone, so an object renamed while in use no longer finds its list. Without a
// match it is left as it is, neither hidden nor moved.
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
