#pragma once
// The effects pool: a fixed number of idle, hidden instances of every effect template, made
// once, handed out by the template's name (the effect key). Survives scene loads.
#include "core/PersistentSingleton.h"
#include "platform/runtime/Reflect.h"

#include <functional>
#include <string>
#include <vector>

namespace wr {

class SimplePool : public PersistentSingleton<SimplePool> {
  public:
    std::vector<Template> objectTemplates; ///< a template's name is its effect key
    std::vector<std::vector<Ref<GameObject>>> pooledObjects; ///< idle instances, oldest first
    std::vector<int> amountToBuffer; ///< instances per template (same index)
    int defaultBufferAmount = 3;     ///< for templates beyond the end of amountToBuffer

    /// Reads the settings value "blood-enabled" (integer, default 1). The settings store plugs
    /// itself in here; without it blood is on.
    static inline std::function<int()> BloodEnabledSetting;

    /// The surviving pool, or the scene's own; nullptr with an error line when the game has
    /// none (every scene places one, so this is a content fault). Never makes an empty pool.
    static SimplePool* Instance();
    /// Forgets which missing pools and keys were reported (a new session reports again).
    static void resetErrors();

    static void reflect(TypeBuilder<SimplePool>& t) {
        t.field("objectTemplates", &SimplePool::objectTemplates)
            .field("amountToBuffer", &SimplePool::amountToBuffer)
            .field("defaultBufferAmount", &SimplePool::defaultBufferAmount);
    }

    /// An idle instance of the effect `objectType`, detached into the scene and activated; with
    /// none idle, nothing when `onlyPooled`, else a fresh copy of the template. Nothing for an
    /// unknown key, or for "Blood" while blood is switched off.
    GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);
    /// Parks `obj` (deactivated, under the pool) with the first template of its name.
    void PoolObject(GameObject& obj);

    void onStart() override;
    void onUpdate() override;

  private:
    int countFor(size_t index) const;
    const std::string& nameOf(size_t index);
    GameObject* makeInstance(size_t index);
    void fill();
    void reportUnknownKey(const std::string& objectType);
    std::vector<std::string> names_;
    std::vector<std::vector<Ref<GameObject>>> made_; // instances made per template
    const void* lastScene_ = nullptr;
};

} // namespace wr
