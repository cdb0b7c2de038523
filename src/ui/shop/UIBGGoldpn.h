#pragma once
// The gold counter's shake when a purchase lacks gold (none with reduced motion).
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflect.h"

namespace wr {

class UIBGGoldpn : public Component {
  public:
    static constexpr const char* kTrigger = "run";
    Ref<Animator> Anim;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UIBGGoldpn>& t) { t.field("Anim", &UIBGGoldpn::Anim); }

  private:
    void onNotEnough();
};

} // namespace wr
