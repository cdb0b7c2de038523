/*
 * Turns pointer events into calls on UI controls and keeps layout and tints current. Presses,
 * hovering, wheel turns and the release test for a click start from raycast, which walks the root
 * canvases in drawing order; handlerAt then climbs to a control. A press lives in presses_ under
 * its pointer id from pointerDown to pointerUp, and pointerMove may hand it to a dragger in
 * between. Scripted clicks find their object by path instead, so reachable tests the canvas groups
 * for them. Both subscriptions capture this object and end in shutdown.
 */
#include "platform/ui/UiSystem.h"

#include "platform/input/PointerEvents.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Launch.h"
#include "platform/runtime/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIPointerHandler.h"
#include "platform/ui/UISelectable.h"
#include "platform/ui/UiTree.h"

#include <algorithm>

namespace wr {
namespace {

UIPointerHandler* asHandler(Component* c) {
    return dynamic_cast<UIPointerHandler*>(c);
}

/// The nearest enabled pointer handler on `o` or above it.
Component* handlerAbove(GameObject* o) {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (asHandler(c.get()) && c->enabled()) return c.get();
    return nullptr;
}

/// False when a canvas group above `o` lets the pointer pass through it.
bool reachable(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        bool stop = false;
        for (auto* g : p->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // One enabled group that does not block is enough to let the pointer through, even
            // beside a group on the same object that ignores its parents.
            if (!g->blocksRaycasts) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

const GameObject& rootOf(const GameObject& o) {
    const GameObject* r = &o;
    while (r->parent())
        r = r->parent();
    return *r;
}

} // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    for (Canvas* c : engine.findObjectsOfType<Canvas>(true))
        canvases_.add(*c);
    for (UISelectable* s : engine.findObjectsOfType<UISelectable>(true))
        selectables_.add(*s);
    pointerToken_ = PointerEvents::subscribe([this](const PointerEvent& e) { handlePointer(e); });
    clickToken_ = PointerEvents::subscribeClicks(
        [this](const std::string& path) { return scriptedClick(path); });
}

UiSystem::~UiSystem() {
    shutdown();
}

void UiSystem::shutdown() {
    // Zero means no subscription; clearing the tokens makes the destructor's later call do
    // nothing.
    if (pointerToken_) PointerEvents::unsubscribe(pointerToken_);
    if (clickToken_) PointerEvents::unsubscribeClicks(clickToken_);
    pointerToken_ = clickToken_ = 0;
}

void UiSystem::setScreenSize(Vec2 s) {
    // A zero or negative size is ignored and the last good one stays in use, 1280 by 720 at first.
    if (s.x > 0 && s.y > 0) screen_ = s;
}

std::vector<Canvas*> UiSystem::rootCanvases() const {
    struct Entry {
        Canvas* canvas;
        bool kept; // on an object kept across scene loads
    };
    std::vector<Entry> found;
    for (auto& c : canvases_.live())
        if (c->enabled() && c->isRootCanvas())
            found.push_back({c.get(), engine_.isPersistentRoot(rootOf(c->gameObject()))});
    // The stable sort leaves full ties in registry order. Orders 0 kept, 0 loaded and -1 kept come
    // out as -1 kept, 0 loaded, 0 kept.
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return !a.kept && b.kept;
    });
    std::vector<Canvas*> out;
    for (auto& e : found)
        out.push_back(e.canvas);
    return out;
}

void UiSystem::layoutAll() {
    for (Canvas* c : rootCanvases())
        walkCanvas(*c, screen_, [](const UiNode&) { return true; });
}

void UiSystem::presentation() {
    layoutAll();
    for (auto& s : selectables_.live())
        if (s) s->applyTint();
    // A press with neither reference left can reach no control, so it is dropped without waiting
    // for its release.
    std::erase_if(presses_, [](auto& p) { return !p.second.handler && !p.second.dragger; });
}

UIGraphic* UiSystem::raycast(Vec2 screen) {
    UIGraphic* hit = nullptr;
    for (Canvas* c : rootCanvases())
        walkCanvas(*c, screen_, [&](const UiNode& n) {
            // Rejected nodes still return true, because a child can lie outside its parent's
            // rectangle or have other group settings.
            if (!n.blocksRaycasts || !clipContains(n.clip, screen)) return true;
            Vec2 local = n.toScreen.inverse().apply(screen);
            if (!n.rect.contains(local)) return true;
            // A later hit replaces an earlier one; the walk follows drawing order, so the last one
            // is on top.
            for (auto* g : n.object->getComponents<UIGraphic>())
                if (g->enabled() && g->raycastTarget) hit = g;
            return true;
        });
    return hit;
}

Component* UiSystem::handlerAt(Vec2 screen, GameObject** hitObject) {
    UIGraphic* g = raycast(screen);
    if (hitObject) *hitObject = g ? &g->gameObject() : nullptr;
    return g ? handlerAbove(&g->gameObject()) : nullptr;
}

void UiSystem::handlePointer(const PointerEvent& e) {
    switch (e.kind) {
    case PointerEvent::Kind::Down:
        pointerDown(e.pointerId, e.position);
        break;
    case PointerEvent::Kind::Move:
        pointerMove(e.pointerId, e.position);
        break;
    case PointerEvent::Kind::Up:
        pointerUp(e.pointerId, e.position);
        break;
    case PointerEvent::Kind::Wheel:
        wheel(e.position, e.wheel);
        break;
    }
}

void UiSystem::pointerDown(int id, Vec2 pos) {
    GameObject* hit = nullptr;
    Component* h = handlerAt(pos, &hit);
    Press press;
    press.handler.reset(h);
    press.object.reset(hit);
    press.pressPosition = press.last = pos;
    // Such a control drags from the first movement, skipping the threshold, and stays the handler
    // too, so its release can still click.
    if (h && asHandler(h)->dragsOnPress()) {
        press.dragger.reset(h);
        press.dragging = true;
    }
    presses_[id] = press;
    if (h) asHandler(h)->pointerDown({id, pos, pos, {}});
}

void UiSystem::startDrag(Press& press, int id, Vec2 pos) {
    // The first drag step covers the whole travel since the press, so the distance spent reaching
    // the threshold is not lost: pressed at x 100 and now at 112, it moves by 12.
    UiPointer p{id, pos, press.pressPosition, pos - press.pressPosition};
    for (GameObject* o = press.object.get(); o; o = o->parent())
        for (auto& c : o->components()) {
            auto* h = asHandler(c.get());
            // Handlers are asked from the pressed object upwards. If none accepts, the press stays
            // as it is and the next move past the threshold asks again.
            if (!h || !c->enabled() || !h->beginDrag(p)) continue;
            press.dragger.reset(c.get());
            press.dragging = true;
            // A pressed button inside a scrolling parent is released when the parent takes over;
            // the cleared handler then keeps pointerUp from clicking it.
            if (press.handler && press.handler.get() != c.get())
                asHandler(press.handler.get())->pointerUp(p);
            press.handler.reset();
            h->drag(p);
            return;
        }
}

void UiSystem::pointerMove(int id, Vec2 pos) {
    // Only pointer 0 hovers, pressed or not; other ids matter here only while they hold a press.
    if (id == 0) updateHover(pos);
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    Press& press = it->second;
    UiPointer p{id, pos, press.pressPosition, pos - press.last};
    press.last = pos;
    if (press.dragging) {
        if (press.dragger) asHandler(press.dragger.get())->drag(p);
    } else if (distance(pos, press.pressPosition) > kDragThreshold) {
        // Travel of exactly 10 pixels is still a press.
        startDrag(press, id, pos);
    }
}

void UiSystem::pointerUp(int id, Vec2 pos) {
    auto it = presses_.find(id);
    if (it == presses_.end()) return;
    // Copied and erased first, so the callbacks below run with no entry left for this press.
    Press press = it->second;
    presses_.erase(it);
    UiPointer p{id, pos, press.pressPosition, pos - press.last};
    if (press.dragging && press.dragger) asHandler(press.dragger.get())->endDrag(p);
    if (!press.handler) return;
    asHandler(press.handler.get())->pointerUp(p);
    // A click needs the release over the same control as the press; the handler is tested again
    // since pointerUp may have destroyed it.
    if (press.handler && handlerAt(pos) == press.handler.get())
        asHandler(press.handler.get())->pointerClick(p);
}

void UiSystem::wheel(Vec2 pos, Vec2 notches) {
    // The nearest handler above the graphic under the pointer that scrolls takes it.
    GameObject* hit = nullptr;
    handlerAt(pos, &hit);
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components()) {
            auto* h = asHandler(c.get());
            if (h && c->enabled() && h->wheel(notches)) return;
        }
}

void UiSystem::updateHover(Vec2 pos) {
    Component* h = handlerAt(pos);
    if (hovered_.get() == h) return;
    // The old control is left before the new one is entered, and hovered_ already holds the new
    // one during pointerEnter.
    if (hovered_) asHandler(hovered_.get())->pointerExit();
    hovered_.reset(h);
    if (h) asHandler(h)->pointerEnter();
}

bool UiSystem::scriptedClick(const std::string& objectPath) {
    // Paths that are not UI controls stay silent: other click listeners may own them.
    GameObject* o = engine_.find(objectPath);
    if (!o) return false;
    bool hasControl = false;
    for (auto& c : o->components()) {
        auto* h = asHandler(c.get());
        if (!h) continue;
        hasControl = true;
        if (c->enabled() && reachable(*o) && h->scriptedClick()) return true;
    }
    if (hasControl)
        logWarning("UI click: \"" + objectPath + "\" is not interactable or not reachable now");
    return false;
}

void UiSystem::setTextScale(float scale) {
    textScale_ = std::clamp(scale, kSmallestTextSize / 100.0f, kLargestTextSize / 100.0f);
}

Color UiSystem::materialColor(const std::string& name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? Color{} : it->second;
}

void UiSystem::setMaterialColor(const std::string& name, Color c) {
    materials_[name] = c;
}

void installUi(Engine& e, const LaunchOptions& o) {
    ScreenCapture::configure(o);
    auto& ui = e.addSystem<UiSystem>(e);
    int percent =
        SettingsStore::current().getInt(UiSystem::kTextSizeKey, UiSystem::kDefaultTextSize);
    // An out-of-range value falls back to 100 percent, not to the nearest bound: 250 gives scale
    // 1, not 2.
    if (percent < UiSystem::kSmallestTextSize || percent > UiSystem::kLargestTextSize) {
        logWarning("settings: \"" + std::string(UiSystem::kTextSizeKey) + "\" is " +
                   std::to_string(percent) + " percent, outside " +
                   std::to_string(UiSystem::kSmallestTextSize) + ".." +
                   std::to_string(UiSystem::kLargestTextSize) + "; " +
                   std::to_string(UiSystem::kDefaultTextSize) + " is used");
        percent = UiSystem::kDefaultTextSize;
    }
    ui.setTextScale(static_cast<float>(percent) / 100.0f);
}

} // namespace wr
