#pragma once
// Singletons whose first created instance wins and survives scene loads; later ones remove
// their own object.
#include "platform/runtime/Engine.h"

namespace wr {

template <class T> class PersistentSingleton : public Component {
  public:
    static inline Ref<T> _instance;

    /// The instance: the registered one, else the first live one found, else a new object.
    static T* Instance() {
        if (!_instance) {
            Engine& e = Engine::current();
            if (T* found = e.findObjectOfType<T>()) {
                _instance.reset(found);
            } else {
                GameObject& obj = e.createObject("");
                _instance.reset(&obj.addComponent<T>());
            }
        }
        return _instance.get();
    }

    void onCreate() override {
        if (!_instance) {
            _instance.reset(static_cast<T*>(this));
            engine().dontDestroyOnLoad(gameObject());
        } else if (_instance.get() != this) {
            engine().destroy(gameObject());
        }
    }
};

/// Like PersistentSingleton, with a hook that runs only for the instance that wins.
template <class T> class LocalSingleton : public Component {
  public:
    static inline Ref<T> Instance;

    void onCreate() override {
        if (!Instance) {
            Instance.reset(static_cast<T*>(this));
            engine().dontDestroyOnLoad(gameObject());
            InitInAwake();
        } else if (Instance.get() != this) {
            engine().destroy(gameObject());
        }
    }
    /// Runs at creation of the instance that became `Instance`.
    virtual void InitInAwake() {}
};

} // namespace wr
