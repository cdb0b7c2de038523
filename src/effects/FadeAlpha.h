#pragma once
// Drives the opacity of an image's material along a curve of time (game seconds). The
// material is shared, so every image using it changes alike.
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"

namespace wr {

class FadeAlpha : public Component {
  public:
    AnimationCurve fadeCurve; ///< seconds -> opacity

    void onCreate() override;
    void onUpdate() override;

    static void reflect(TypeBuilder<FadeAlpha>& t) { t.field("fadeCurve", &FadeAlpha::fadeCurve); }

    Ref<UIImage> _renderer; ///< the image on the same object
    Color _color;           ///< its material's colour at creation
    float _timer = 0;       ///< seconds since creation
};

} // namespace wr
