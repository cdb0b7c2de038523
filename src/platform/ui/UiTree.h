#pragma once
// Walks a canvas's object tree in drawing order, laying out every rectangle on the way.
#include "platform/ui/UiGeometry.h"

#include <functional>

namespace wr {

class Canvas;
class GameObject;

/// One active object of a canvas as laid out for this walk.
struct UiNode {
    GameObject* object = nullptr;
    UiRect rect;      ///< local rectangle (relative to the pivot), y up
    Affine2 toScreen; ///< local point to screen pixels
    float alpha = 1;  ///< product of the canvas groups above (and on) it
    bool interactable = true;
    bool blocksRaycasts = true;
    ClipRect clip; ///< screen clip of the masks above it
};

/// Called for every active object of the canvas, parents before children, in sibling order.
/// Return false to skip the object's children.
using UiVisitor = std::function<bool(const UiNode&)>;

/// Lays out and visits the tree under a root canvas on a screen of `screen` pixels.
void walkCanvas(Canvas& canvas, Vec2 screen, const UiVisitor& visit);

} // namespace wr
