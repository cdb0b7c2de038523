#pragma once
// The lock of a map button: its animation shows whether the balance could open it.
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class UIBtnSelectMap;

class UISelectMapCheckBuyMap : public Component {
  public:
    static constexpr const char* kCanOpen = "lockcanopen";
    Ref<UIBtnSelectMap> UIParrentSelect;
    Ref<GameObject> imglock;
    Ref<Animator> anim;
    bool islockcanopen = false;

    /// Stores whether the lock can open and tells the animation.
    void setonStart(bool canopenlock);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UISelectMapCheckBuyMap>& t) {
        t.field("imglock", &UISelectMapCheckBuyMap::imglock);
    }

  private:
    void setUp();
};

} // namespace wr
