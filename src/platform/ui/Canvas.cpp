#include "platform/ui/Canvas.h"

#include "platform/runtime/Engine.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace wr {

float Canvas::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // Blend the width and height ratios in log space, so halving one and doubling the other
    // keeps the scale.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float scale = std::exp2(lerp(w, h, clamp01(matchWidthOrHeight)));
    // A portrait window still shows the whole reference width, so pieces anchored to its
    // two sides never run into each other.
    if (screen.y > screen.x) scale = std::min(scale, screen.x / referenceResolution.x);
    return scale;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::onCreate() {
    if (auto* sys = engine().system<UiSystem>()) sys->canvases().add(*this);
}

void Canvas::onDestroy() {
    if (auto* sys = engine().system<UiSystem>()) sys->canvases().remove(*this);
}

void Canvas::draw(DrawList& out, const ViewInfo& view) {
    Vec2 screen{view.screenWidth, view.screenHeight};
    if (auto* sys = engine().system<UiSystem>()) sys->setScreenSize(screen);
    static const TextMeasure kEstimate;
    UiDrawContext ctx{out, view.text ? *view.text : kEstimate, sortingOrder};
    walkCanvas(*this, screen, [&](const UiNode& n) {
        if (n.alpha <= 0) return false;
        for (auto* g : n.object->getComponents<UIGraphic>())
            if (g->enabled()) g->drawGraphic(ctx, n);
        return true;
    });
}

WR_REGISTER_COMPONENT(Canvas);

} // namespace wr
