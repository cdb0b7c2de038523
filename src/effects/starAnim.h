#pragma once
// A star that twinkles at its own pace: before its first frame it switches on its animator and
// image and gives the animator's current clip a random frame rate in [40, 500] (the clip is
// shared, so every star playing it follows).
#include "platform/anim/Animator.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"

namespace wr {

class starAnim : public Component {
  public:
    static constexpr float kMinFrameRate = 40;
    static constexpr float kMaxFrameRate = 500;

    Ref<Animator> Anim; ///< the animator on the same object
    Ref<UIImage> img;   ///< the image on the same object

    void onStart() override;

    static void reflect(TypeBuilder<starAnim>& t) {
        t.field("Anim", &starAnim::Anim).field("img", &starAnim::img);
    }
};

} // namespace wr
