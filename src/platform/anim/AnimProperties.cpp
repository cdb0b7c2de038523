/*
 * Maps each animatable property to the component field or transform value behind it, in both
 * directions. readProperty packs the value into four floats and reports whether the object has a
 * target; writeProperty unpacks them and silently does nothing when there is none. Both pick the
 * target in the same order, so a value that was read goes back to the component it came from.
 */
#include "platform/anim/AnimProperties.h"

#include "platform/anim/AnimatedColor.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIImage.h"

namespace wr {
namespace {

AnimatedColor* colorTarget(GameObject& o) {
    // AnimatedColor is an interface that does not derive from a component class, so it is found by
    // casting each component; the first match wins.
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<AnimatedColor*>(c.get())) return t;
    return nullptr;
}

bool readColor(GameObject& o, Color& c) {
    if (auto* g = o.getComponent<UIGraphic>())
        c = g->color;
    else if (auto* t = colorTarget(o))
        c = t->animatedColor();
    else
        return false;
    return true;
}

void writeColor(GameObject& o, Color c) {
    if (auto* g = o.getComponent<UIGraphic>())
        g->color = c;
    else if (auto* t = colorTarget(o))
        t->setAnimatedColor(c);
}

} // namespace

bool readProperty(GameObject& o, AnimProperty p, AnimValue& out) {
    Transform& tr = o.transform();
    switch (p) {
    case AnimProperty::Position: {
        Vec3 v = tr.localPosition();
        // A UI rectangle is placed by its anchored position, so x and y come from there, while z
        // still comes from the transform.
        if (auto* rt = o.getComponent<RectTransform>())
            v = {rt->anchoredPosition.x, rt->anchoredPosition.y, v.z};
        out = {v.x, v.y, v.z, 0};
        return true;
    }
    case AnimProperty::Scale: {
        Vec3 s = tr.localScale();
        out = {s.x, s.y, s.z, 0};
        return true;
    }
    case AnimProperty::Rotation:
        out = {tr.localAngle(), 0, 0, 0};
        return true;
    case AnimProperty::Active:
        out = {o.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
        return true;
    case AnimProperty::Color: {
        Color c;
        if (!readColor(o, c)) return false;
        out = {c.r, c.g, c.b, c.a};
        return true;
    }
    case AnimProperty::Alpha: {
        Color c;
        if (auto* g = o.getComponent<CanvasGroup>())
            out = {g->alpha, 0, 0, 0};
        else if (readColor(o, c))
            out = {c.a, 0, 0, 0};
        else
            return false;
        return true;
    }
    case AnimProperty::FillAmount: {
        auto* img = o.getComponent<UIImage>();
        if (!img) return false;
        out = {img->fillAmount, 0, 0, 0};
        return true;
    }
    case AnimProperty::SizeDelta: {
        auto* rt = o.getComponent<RectTransform>();
        if (!rt) return false;
        out = {rt->sizeDelta.x, rt->sizeDelta.y, 0, 0};
        return true;
    }
    }
    // Reached only with a value outside the enum, since each case returns.
    return false;
}

void writeProperty(GameObject& o, AnimProperty p, const AnimValue& v, int width) {
    Transform& tr = o.transform();
    switch (p) {
    case AnimProperty::Position:
        if (auto* rt = o.getComponent<RectTransform>()) {
            rt->anchoredPosition = {v[0], v[1]};
        } else {
            Vec3 cur = tr.localPosition();
            // A key of two numbers leaves z alone: writing {5, 6} with width 2 over (1, 2, 3)
            // gives (5, 6, 3).
            tr.setLocalPosition({v[0], v[1], width > 2 ? v[2] : cur.z});
        }
        break;
    case AnimProperty::Scale: {
        Vec3 cur = tr.localScale();
        tr.setLocalScale({v[0], v[1], width > 2 ? v[2] : cur.z});
        break;
    }
    case AnimProperty::Rotation:
        tr.setLocalAngle(v[0]);
        break;
    case AnimProperty::Active:
        // The flag travels as 1 or 0, so the cut lies halfway between.
        o.setActive(v[0] > 0.5f);
        break;
    case AnimProperty::Color:
        writeColor(o, {v[0], v[1], v[2], v[3]});
        break;
    case AnimProperty::Alpha: {
        // Only alpha may change, so the current colour is read first and its red, green and blue
        // are written back with the new alpha.
        Color c;
        if (auto* g = o.getComponent<CanvasGroup>())
            g->alpha = v[0];
        else if (readColor(o, c))
            writeColor(o, c.withAlpha(v[0]));
        break;
    }
    case AnimProperty::FillAmount:
        if (auto* img = o.getComponent<UIImage>()) img->fillAmount = v[0];
        break;
    case AnimProperty::SizeDelta:
        if (auto* rt = o.getComponent<RectTransform>()) rt->sizeDelta = {v[0], v[1]};
        break;
    }
}

} // namespace wr
