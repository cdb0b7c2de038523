#pragma once
// The in-level interface hub: holds every panel of the level's interface. Reached
// class-wide through Instance.
#include "platform/runtime/Reflect.h"

namespace wr {

class GUIManager : public Component {
  public:
    /// The one panel controller of the scene.
    static inline Ref<GUIManager> Instance;

    Ref<GameObject> botomButton; ///< bar of driving buttons at the bottom of the screen

    static void reflect(TypeBuilder<GUIManager>& t) {
        t.field("botomButton", &GUIManager::botomButton);
    }

    void onCreate() override { Instance.reset(this); }
    void onDestroy() override {
        if (Instance.get() == this) Instance.reset();
    }
};

} // namespace wr
