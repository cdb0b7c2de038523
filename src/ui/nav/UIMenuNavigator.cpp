/*
 * Turns arrow, d-pad, confirm and cancel presses into focus changes and control actions for the
 * menus below this object. On each update it first leaves the keys to a waiting binding button,
 * then matches the focus to the panel on top, handles the keys, and last brings the focus frame in
 * line. The focus, the frame object and the panel the focus belongs to are the state carried
 * between frames. The frame is a child of the focused control, so it moves and hides with it, and
 * press() uses its visibility to decide whether to act.
 */
#include "ui/nav/UIMenuNavigator.h"

#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIToggle.h"
#include "ui/nav/UIMenuPanel.h"
#include "ui/settings/UIBindingButton.h"

#include <cmath>
#include <limits>

namespace wr {
namespace {

constexpr const char* kFrameName = "FocusFrame";
constexpr float kFrameMargin = 8;    ///< reference pixels around the focused control
constexpr float kFrameThickness = 5; ///< reference pixels
constexpr float kSideWeight = 2;     ///< sideways distance counts this much more than ahead
const Color kFrameColor{1.0f, 0.84f, 0.2f, 1.0f};

bool pressed(std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (Input::GetKeyDown(k)) return true;
    return false;
}

// Without a layout the centre falls back to the origin. Candidates have passed placed(), so in
// move() this can affect just the current focus.
Vec2 centreOf(const UISelectable& s) {
    auto* rt = s.gameObject().getComponent<RectTransform>();
    if (!rt || !rt->laidOut()) return {0, 0};
    ClipRect r = rt->screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Leaves out controls not laid out yet or collapsed to one unit or less, where a frame would mark
// nothing visible.
bool placed(const UISelectable& s) {
    auto* rt = s.gameObject().getComponent<RectTransform>();
    if (!rt || !rt->laidOut()) return false;
    ClipRect r = rt->screenRect();
    return r.w > 1 && r.h > 1;
}

// The panel's own object counts as inside, because the walk up the parents starts at the object
// itself.
bool insidePanel(const GameObject& o, const GameObject& panel) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &panel) return true;
    return false;
}

/// A bar of the focus frame along one edge.
void addBar(GameObject& frame, const char* name, Vec2 aMin, Vec2 aMax, Vec2 size, Vec2 pos) {
    GameObject& bar = frame.engine().createObject(name, &frame);
    auto& rt = bar.addComponent<RectTransform>();
    rt.anchorMin = aMin;
    rt.anchorMax = aMax;
    rt.sizeDelta = size;
    rt.anchoredPosition = pos;
    auto& img = bar.addComponent<UIImage>();
    img.color = kFrameColor;
    // The bars lie over the control, so they must not take the pointer hits meant for it.
    img.raycastTarget = false;
    img.cornerRadius = kFrameThickness / 2;
}

} // namespace

UIMenuPanel* UIMenuNavigator::topPanel() const {
    UIMenuPanel* top = nullptr;
    for (UIMenuPanel* p : gameObject().getComponentsInChildren<UIMenuPanel>(false))
        if (p->gameObject().activeInHierarchy()) top = p; // later in the tree draws on top
    return top;
}

std::vector<UISelectable*> UIMenuNavigator::candidates() const {
    std::vector<UISelectable*> out;
    UIMenuPanel* panel = topPanel();
    // An empty list makes move() do nothing while no panel is open.
    if (modalOnly && !panel) return out;
    GameObject& root = panel ? panel->gameObject() : gameObject();
    for (UISelectable* s : root.getComponentsInChildren<UISelectable>(false))
        if (s->isInteractable() && placed(*s)) out.push_back(s);
    return out;
}

void UIMenuNavigator::setFocus(UISelectable* s) {
    focus_.reset(s);
    // A control inside a scrolling list comes into view, so the focus is never hidden.
    if (s)
        if (auto* rt = s->gameObject().getComponent<RectTransform>())
            if (auto* list = s->gameObject().getComponentInParent<UIScrollView>())
                list->scrollIntoView(*rt);
    showFrame();
}

// Picks the control with the lowest score of distance ahead plus twice the distance sideways.
// Pressing Right at (100, 100), a control at (200, 110) scores 100 + 2 * 10 = 120 and one at (160,
// 150) scores 60 + 2 * 50 = 160, so the farther but better aligned one wins.
void UIMenuNavigator::move(float dx, float dy) {
    auto all = candidates();
    if (all.empty()) return;
    UISelectable* cur = focus_.get();
    if (!cur) {
        // The first key only shows where the focus is.
        setFocus(defaultFocus());
        return;
    }
    // A focused slider uses up Left and Right even at the end of its range, so the focus leaves it
    // by Up or Down.
    if ((dx != 0) && nudgeSlider(dx)) return;
    Vec2 from = centreOf(*cur);
    UISelectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UISelectable* s : all) {
        if (s == cur) continue;
        Vec2 d = centreOf(*s) - from;
        float ahead = d.x * dx + d.y * dy;
        // Drops controls behind or level with the focus. If none is left the focus stays where it
        // is; it does not wrap round.
        if (ahead <= 1) continue;
        float side = std::fabs(d.x * dy - d.y * dx);
        float score = ahead + kSideWeight * side;
        // The strict comparison keeps the earlier control in the list on a tie.
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best) setFocus(best);
}

bool UIMenuNavigator::nudgeSlider(float dx) {
    auto* slider = dynamic_cast<UISlider*>(focus_.get());
    if (!slider) return false;
    // A range of 0 to 5 gives a step of 0.5, whatever the current value.
    float step = (slider->maxValue - slider->minValue) * kSliderStep;
    slider->setValue(slider->value + (dx > 0 ? step : -step));
    return true;
}

UISelectable* UIMenuNavigator::defaultFocus() const {
    UIMenuPanel* panel = topPanel();
    UISelectable* first = panel ? panel->firstFocus.get() : firstFocus.get();
    // The configured control needs to be interactable but is not checked for layout, unlike the
    // fallback from candidates().
    if (first && first->isInteractable()) return first;
    auto all = candidates();
    return all.empty() ? nullptr : all.front();
}

void UIMenuNavigator::press() {
    UISelectable* s = focus_.get();
    if (!s || !frame_ || !frame_->activeInHierarchy()) {
        // Nothing acts unseen: the first press only shows where the focus is.
        setFocus(s ? s : defaultFocus());
        return;
    }
    // A control that is none of these three kinds ignores the press.
    if (auto* toggle = dynamic_cast<UIToggle*>(s))
        toggle->setIsOn(!toggle->isOn);
    else if (auto* field = dynamic_cast<UITextField*>(s))
        field->focus();
    else if (auto* button = dynamic_cast<UIButton*>(s))
        button->click();
}

// An open panel uses up the key even when it has no usable back button; onEscape runs just when no
// panel is open.
void UIMenuNavigator::back() {
    UIMenuPanel* panel = topPanel();
    if (!panel) {
        invokeTargets(onEscape, nullptr, "UIMenuNavigator.onEscape");
        return;
    }
    UISelectable* backButton = panel->backButton.get();
    // The assigned button wins over the names; otherwise the first match in the panel's list is
    // taken.
    if (!backButton)
        for (UISelectable* s : panel->gameObject().getComponentsInChildren<UISelectable>(false)) {
            const std::string& n = s->gameObject().name();
            if (n == "Close" || n == "Back" || n == "X") {
                backButton = s;
                break;
            }
        }
    // The cast gives null for a missing control or one that is not a button, and then nothing is
    // clicked.
    if (auto* button = dynamic_cast<UIButton*>(backButton)) button->click();
}

void UIMenuNavigator::onUpdate() {
    // A binding button waiting for its key takes this frame's keys.
    if (UIBindingButton::capturing(engine().time().frameCount)) return;
    UIMenuPanel* panel = topPanel();
    if (panel != focusPanel_.get()) {
        // A panel opened or closed: the focus starts again inside what is on top.
        focusPanel_.reset(panel);
        UISelectable* first = panel ? panel->firstFocus.get() : firstFocus.get();
        // The focus moves into the new panel only if there was one before, so a mouse player sees
        // no frame appear. When the panel names no first control the focus becomes empty, and the
        // next arrow key asks defaultFocus().
        focus_.reset(focus_ ? first : nullptr);
    }
    if (focus_) {
        // Catches a control that was disabled while focused, or one outside the top panel, before
        // a key can act on it.
        bool usable = focus_->isInteractable() &&
                      (!panel || insidePanel(focus_->gameObject(), panel->gameObject()));
        if (!usable) focus_.reset();
    }
    // A click hands the menu back to the mouse: the frame goes, and the next arrow or confirm key
    // starts from the default focus.
    if (Input::GetMouseButtonDown(0)) focus_.reset();
    if (!modalOnly || panel) {
        // These are separate tests, so two directions pressed in one frame both act, and a confirm
        // in that frame presses the control they end on.
        if (pressed({"Up", "Pad dpup"})) move(0, -1);
        if (pressed({"Down", "Pad dpdown"})) move(0, 1);
        if (pressed({"Left", "Pad dpleft"})) move(-1, 0);
        if (pressed({"Right", "Pad dpright"})) move(1, 0);
        if (pressed({"Return", "Keypad Enter", "Pad a"})) press();
    }
    // Stands outside the modalOnly test so that Escape can run onEscape while no panel is open.
    if (pressed({"Escape", "Pad b"})) back();
    // The resets above bypass setFocus(), so the frame is updated here as well.
    showFrame();
}

void UIMenuNavigator::showFrame() {
    UISelectable* s = focus_.get();
    if (!s) {
        if (frame_) frame_->setActive(false);
        return;
    }
    // Built on first use and then moved from control to control.
    if (!frame_) {
        GameObject& f = engine().createObject(kFrameName, &s->gameObject());
        auto& rt = f.addComponent<RectTransform>();
        rt.stretch();
        // On a stretched rect sizeDelta is added to the parent's size, so 2 * 8 = 16 leaves 8 on
        // either side.
        rt.sizeDelta = {2 * kFrameMargin, 2 * kFrameMargin};
        float t = kFrameThickness;
        // Shifting a bar inwards by half its thickness, 2.5, puts its outer side on the frame's
        // edge.
        addBar(f, "Top", {0, 1}, {1, 1}, {0, t}, {0, -t / 2});
        addBar(f, "Bottom", {0, 0}, {1, 0}, {0, t}, {0, t / 2});
        addBar(f, "Left", {0, 0}, {0, 1}, {t, 0}, {t / 2, 0});
        addBar(f, "Right", {1, 0}, {1, 1}, {t, 0}, {-t / 2, 0});
        frame_.reset(&f);
    }
    if (frame_->parent() != &s->gameObject()) frame_->setParent(&s->gameObject(), false);
    frame_->setActive(true);
}

void UIMenuNavigator::onDestroy() {
    // The frame hangs under a control rather than under the navigator, so it has to be destroyed
    // explicitly.
    if (frame_) engine().destroy(*frame_);
}

WR_REGISTER_COMPONENT(UIMenuNavigator);

} // namespace wr
