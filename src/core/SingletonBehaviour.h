#pragma once
// Components that exist once: found in the loaded scenes or created on demand under
// "AutoSinglentons", which survives scene loads.
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace wr {

/// The shared root of singletons created on demand.
struct AutoSinglentonRoot {
    static constexpr const char* autocreateRoomName = "AutoSinglentons";
    static inline Ref<GameObject> autoCreateRoot;
    /// The root's transform, found or created (and marked to survive loads).
    static Transform& AutocreateRoot();
};

/// Readable class name of T for created objects and error lines.
std::string singletonTypeName(const std::type_info& type);

/// Per-class bookkeeping of a SingletonBehaviour (each class T has its own copy).
template <class T> class AutoSinglenton {
  public:
    static inline Ref<T> _instance;
    static inline int _GlobalInstanceCount = 0;
    static std::string _myType() { return singletonTypeName(typeid(T)); }

    /// The registered instance; searched for, then created when `autoCreate`.
    static T* GetSinglenton(bool autoCreate) {
        if (_instance) return _instance.get();
        Engine* e = Engine::currentIfAny();
        if (!e) return nullptr;
        for (T* t : e->findObjectsOfType<T>())
            if (t->isSinglentonObject()) {
                _instance.reset(t);
                return t;
            }
        if (!autoCreate) return nullptr;
        GameObject& obj = e->createObject(_myType());
        obj.addComponent<T>();
        e->dontDestroyOnLoad(obj);
        obj.setParent(&AutoSinglentonRoot::AutocreateRoot().gameObject(), false);
        T* t = obj.getComponent<T>();
        if (!t) {
            logError("Auto created object does not have component " + _myType());
            return nullptr;
        }
        _instance.reset(t);
        return t;
    }

    static void _Awake(T& instance) {
        _GlobalInstanceCount += 1;
        if (_GlobalInstanceCount < 2)
            _instance.reset(&instance);
        else
            logError("Singleton already exists, a second instance was created: " + _myType());
    }

    static void _Destroy() {
        if (_GlobalInstanceCount <= 0) return;
        _GlobalInstanceCount -= 1;
        if (_GlobalInstanceCount == 0) _instance.reset();
    }
};

/// Base of a self-creating singleton component of class T.
template <class T> class SingletonBehaviour : public Component {
  public:
    /// The instance, created when none exists (nullptr only when creation failed).
    static T* instance() { return AutoSinglenton<T>::GetSinglenton(true); }
    /// The instance, or nullptr without creating one.
    static T* InstanceIfExist() { return AutoSinglenton<T>::GetSinglenton(false); }
    /// Makes sure the instance exists.
    static void ActivateSinglentonInstance() { AutoSinglenton<T>::GetSinglenton(true); }

    /// Only instances for which this is true register and are found.
    virtual bool isSinglentonObject() const { return true; }

    void onCreate() override {
        if (isSinglentonObject()) AutoSinglenton<T>::_Awake(static_cast<T&>(*this));
    }
    void onDestroy() override {
        if (isSinglentonObject()) AutoSinglenton<T>::_Destroy();
    }
};

} // namespace wr
