/*
 * Lays out a canvas from the root down and hands each node to the visitor. A child starts as a
 * copy of its parent's node, so alpha, flags and clip flow down while siblings cannot affect each
 * other. Within a node the order is placement, groups, layout drivers, a second placement if one
 * reports a change, the visit, then the children.
 */
#include "platform/ui/UiTree.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayoutDriver.h"
#include "platform/ui/UIMask.h"

namespace wr {
namespace {

void applyGroups(GameObject& o, UiNode& n) {
    for (auto* g : o.getComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // The inherited values are reset before the group's own are applied. Under a parent alpha
        // of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores parents.
        if (g->ignoreParentGroups) {
            n.alpha = 1;
            n.interactable = true;
            n.blocksRaycasts = true;
        }
        n.alpha *= g->alpha;
        n.interactable = n.interactable && g->interactable;
        n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
    }
}

void place(GameObject& o, const UiNode& parent, UiNode& n) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) {
        // Plain objects fill their parent.
        n.rect = parent.rect;
        n.toScreen = parent.toScreen;
        return;
    }
    auto p = rt->placeIn(parent.rect);
    Vec3 s = o.transform().localScale();
    // Read from right to left: scale and turn about the pivot, then move the pivot into place in
    // the parent.
    Affine2 local = Affine2::translate(p.pivotPosition) *
                    Affine2::rotate(o.transform().localAngle()) * Affine2::scale({s.x, s.y});
    n.rect = p.rect;
    n.toScreen = parent.toScreen * local;
    rt->storeLayout(n.rect, n.toScreen, p.pivotPosition);
}

void visitNode(GameObject& o, const UiNode& parent, const UiVisitor& visit) {
    UiNode n = parent;
    n.object = &o;
    place(o, parent, n);
    applyGroups(o, n);
    // arrangeLayout stands before the || below so that every enabled driver runs, even after one
    // has reported a change.
    bool resized = false;
    for (auto& c : o.components())
        if (auto* d = dynamic_cast<UILayoutDriver*>(c.get()); d && c->enabled())
            resized = d->arrangeLayout(n) || resized;
    // Only the placement is repeated; applying the groups again would multiply alpha twice.
    if (resized) place(o, parent, n);
    if (!visit(n)) return;
    // The mask narrows a copy, so it clips the children but not the masked object itself.
    UiNode inner = n;
    if (auto* m = o.getComponent<UIMask>(); m && m->enabled())
        inner.clip = intersect(n.clip, boundsOf(n.toScreen, n.rect));
    // Indexing with a fresh size each time tolerates a child list that grows during the walk,
    // where an iterator could dangle.
    for (size_t i = 0; i < o.children().size(); ++i) {
        GameObject& ch = *o.children()[i];
        if (ch.activeSelf() && !ch.destroyRequested()) visitNode(ch, inner, visit);
    }
}

} // namespace

void walkCanvas(Canvas& canvas, Vec2 screen, const UiVisitor& visit) {
    float scale = canvas.scaleFactor(screen);
    UiNode root;
    root.object = &canvas.gameObject();
    // At scale 2, a 1280 by 720 screen gives a root of 640 by 360, and local (0, 360) maps to
    // screen (0, 0).
    root.rect = {{0, 0}, screen / scale};
    // Reference pixels, y up from the bottom-left, to screen pixels, y down from the top-left.
    root.toScreen = {scale, 0, 0, -scale, 0, screen.y};
    if (auto* rt = root.object->getComponent<RectTransform>())
        rt->storeLayout(root.rect, root.toScreen, root.rect.center());
    applyGroups(*root.object, root);
    if (!visit(root)) return;
    GameObject& o = *root.object;
    for (size_t i = 0; i < o.children().size(); ++i) {
        GameObject& ch = *o.children()[i];
        if (ch.activeSelf() && !ch.destroyRequested()) visitNode(ch, root, visit);
    }
}

} // namespace wr
