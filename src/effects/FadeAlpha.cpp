/*
 * Records the material's colour at creation, then writes it back each frame with the alpha
 * replaced by the curve's value at the accumulated game time. Without an image, updates do
 * nothing.
 */
#include "effects/FadeAlpha.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace wr {

void FadeAlpha::onCreate() {
    _renderer.reset(gameObject().getComponent<UIImage>());
    if (!_renderer) {
        logError("FadeAlpha " + gameObject().path() + ": no UIImage on the object");
        return;
    }
    _color = _renderer->materialColor();
}

void FadeAlpha::onUpdate() {
    if (!_renderer) return;
    _timer += engine().time().deltaTime;
    _renderer->setMaterialColor(_color.withAlpha(fadeCurve.evaluate(_timer)));
}

WR_REGISTER_COMPONENT(FadeAlpha);

} // namespace wr
