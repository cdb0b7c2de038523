// Buttons, toggles, sliders and scroll views driven by the pointer and by scripted clicks.
#include "UiFixture.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIToggle.h"

namespace wr::test {

/// Records the operations a UI binding calls.
class ClickProbe : public Component {
  public:
    // These fields start at values that no test expects after an event, so a binding that did not
    // run is noticed; -1 lies outside the slider's range of 0 to 10.
    int hits = 0;
    std::vector<std::string> names;
    float value = -1;
    void Hit() { ++hits; }
    void Named(std::string n) { names.push_back(std::move(n)); }
    void Value(float v) { value = v; }
    // Scene data names an operation by text, and these entries tie that text to the methods. Named
    // receives the "argument" of its binding, Value the number the slider reports.
    static void reflect(TypeBuilder<ClickProbe>& t) {
        t.op("Hit", &ClickProbe::Hit)
            .op("Named", &ClickProbe::Named)
            .op("Value", &ClickProbe::Value);
    }
};
// Registration lets the scene data below create the probe by its "type" name.
WR_REGISTER_COMPONENT(ClickProbe);

namespace {

// Screen centre of a rectangle placed with rect(0, 0, ...) on the 1280x720 test canvas.
constexpr Vec2 kCentre{640, 360};

// Builds a canvas with a probe and a 200x80 button whose click runs two bindings in one go. Pass
// null for no overlay.
nlohmann::json buttonScene(const nlohmann::json& overlay) {
    nlohmann::json children = {
        {{"name", "Probe"}, {"components", {{{"type", "ClickProbe"}}}}},
        {{"name", "Button"},
         {"components",
          {rect(0, 0, 200, 80),
           {{"type", "UIImage"}, {"cornerRadius", 16}},
           {{"type", "UIButton"},
            {"onClick",
             {{{"target", "Canvas/Probe"}, {"operation", "Hit"}},
              {{"target", "Canvas/Probe"}, {"operation", "Named"}, {"argument", "Shop"}}}}}}}}};
    // Added last, so the overlay is drawn above the button and meets the pointer first.
    if (!overlay.is_null()) children.push_back(overlay);
    return {canvas(children)};
}

} // namespace

class PointerTest : public UiFixture {};

TEST_F(PointerTest, PressAndReleaseInsideClicksOnce) {
    loadObjects(buttonScene(nullptr));
    auto& probe = component<ClickProbe>("Canvas/Probe");
    int codeClicks = 0;
    // A listener added in code has to fire beside the two bindings from the scene data, not
    // instead of them.
    component<UIButton>("Canvas/Button").onClick.addListener([&] { ++codeClicks; });

    // The button reaches 100 by 40 from its centre, and its corners are rounded by 16. The point
    // lies about 8.5 from the centre of the corner's arc, so it is still within the shape.
    tap(kCentre + Vec2{90, 30}); // inside, near the corner of the 200x80 button
    EXPECT_EQ(probe.hits, 1);
    EXPECT_EQ(probe.names, std::vector<std::string>{"Shop"});
    EXPECT_EQ(codeClicks, 1);

    down(kCentre);
    up(kCentre + Vec2{0, 60});  // released outside: no click
    tap(kCentre + Vec2{0, 45}); // outside altogether
    EXPECT_EQ(probe.hits, 1);
    // The press that was released outside must not leave the button looking held down.
    EXPECT_FALSE(component<UIButton>("Canvas/Button").isPressed());
}

// A posted click goes to the object by path without a pointer position, and the result tells
// whether it was taken. A disabled button and an unknown path both give false and run no binding.
TEST_F(PointerTest, ScriptedClickByObjectPath) {
    loadObjects(buttonScene(nullptr));
    auto& probe = component<ClickProbe>("Canvas/Probe");
    EXPECT_TRUE(PointerEvents::postClick("Canvas/Button"));
    EXPECT_EQ(probe.hits, 1);

    component<UIButton>("Canvas/Button").interactable = false;
    EXPECT_FALSE(PointerEvents::postClick("Canvas/Button"));
    EXPECT_FALSE(PointerEvents::postClick("Canvas/Nothing"));
    EXPECT_EQ(probe.hits, 1);
    EXPECT_TRUE(LogCapture::contains("\"Canvas/Button\" is not interactable"));
}

TEST_F(PointerTest, PanelsAboveTheButtonBlockOrPassThePointer) {
    struct Case {
        const char* what;
        nlohmann::json group; // CanvasGroup of the panel drawn over the button
        bool imageTakesPointer;
        int expectedHits;
    };
    // What is seen and what takes the pointer are separate: neither a transparent image nor a
    // group at alpha 0 lets the tap through. It passes when the image is no raycast target, or
    // when the group does not block, even though its image is one.
    const Case cases[] = {
        {"transparent image blocks", nullptr, true, 0},
        {"fully faded group still blocks", {{"type", "CanvasGroup"}, {"alpha", 0}}, true, 0},
        {"group that does not block",
         {{"type", "CanvasGroup"}, {"blocksRaycasts", false}},
         true,
         1},
        {"image that takes no pointer", nullptr, false, 1},
    };
    for (const Case& c : cases) {
        // The cases share one engine, so the canvas of the previous case has to go before the next
        // is loaded; both use the same object paths. The first case finds nothing to remove.
        if (GameObject* old = engine().find("Canvas")) engine().destroyImmediate(*old);
        // The panel stretches over the whole canvas, so a tap at the centre meets it before the
        // button.
        nlohmann::json comps = {
            {{"type", "RectTransform"},
             {"anchorMin", {0, 0}},
             {"anchorMax", {1, 1}},
             {"sizeDelta", {0, 0}}},
            {{"type", "UIImage"}, {"color", {1, 1, 1, 0}}, {"raycastTarget", c.imageTakesPointer}}};
        if (!c.group.is_null()) comps.push_back(c.group);
        loadObjects(buttonScene({{"name", "Panel"}, {"components", comps}}));
        tap(kCentre);
        // The probe was created anew with this scene, so its count starts at 0.
        EXPECT_EQ(component<ClickProbe>("Canvas/Probe").hits, c.expectedHits) << c.what;
    }
}

TEST_F(PointerTest, NonInteractableGroupSwallowsTheClick) {
    loadObjects(buttonScene(nullptr));
    // The group sits on the canvas and reaches down to the button, whose own interactable flag
    // stays true. The scripted click has to respect the group just as the tap does.
    find("Canvas").addComponent<CanvasGroup>().interactable = false;
    tap(kCentre);
    EXPECT_EQ(component<ClickProbe>("Canvas/Probe").hits, 0);
    EXPECT_FALSE(PointerEvents::postClick("Canvas/Button"));
}

TEST_F(PointerTest, SliderFollowsTheDragAndReportsValues) {
    // The fill and the handle are children named by path; the slider moves them through their
    // anchors.
    loadObjects(
        {canvas({{{"name", "Probe"}, {"components", {{{"type", "ClickProbe"}}}}},
                 {{"name", "Slider"},
                  {"components",
                   {rect(0, 0, 400, 40),
                    {{"type", "UIImage"}},
                    {{"type", "UISlider"},
                     {"minValue", 0},
                     {"maxValue", 10},
                     {"fillRect", "Canvas/Slider/Fill"},
                     {"handleRect", "Canvas/Slider/Handle"},
                     {"onValueChanged", {{{"target", "Canvas/Probe"}, {"operation", "Value"}}}}}}},
                  {"children",
                   {{{"name", "Fill"},
                     {"components", {{{"type", "RectTransform"}, {"sizeDelta", {0, 0}}}}}},
                    {{"name", "Handle"}, {"components", {rect(0, 0, 30, 30)}}}}}}})});
    auto& slider = component<UISlider>("Canvas/Slider");
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    // The slider spans x from 440 to 840, so a press at 540 is a quarter of the way and gives 2.5.
    // Pressing sets the value at once, without a drag.
    down(kCentre + Vec2{-100, 0}); // a quarter of the way along
    EXPECT_FLOAT_EQ(slider.value, 2.5f);
    move(kCentre + Vec2{100, 30}); // three quarters; leaving the bar vertically does not matter
    move(kCentre + Vec2{500, 0});  // beyond the end: clamped
    up(kCentre + Vec2{500, 0});
    move(kCentre + Vec2{-200, 0}); // after release: no effect
    // Only changes are reported: the release at the clamped end adds no second 10, and the move
    // after it, which would have meant 0, adds nothing.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10}));
    // The binding from the scene data received the last value, as the listener did.
    EXPECT_FLOAT_EQ(component<ClickProbe>("Canvas/Probe").value, 10);

    runFrames(1); // layout places the fill and the handle for the value
    // The anchors hold the value as a share of the range, so 10 of 10 is 1.
    EXPECT_FLOAT_EQ(component<RectTransform>("Canvas/Slider/Fill").anchorMax.x, 1);
    EXPECT_FLOAT_EQ(component<RectTransform>("Canvas/Slider/Handle").anchorMin.x, 1);

    slider.wholeNumbers = true;
    // With whole numbers on, a value set by code is rounded as well: 3.4 becomes 3.
    slider.setValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value, 3);
}

TEST_F(PointerTest, ToggleFlipsAndShowsItsCheckmark) {
    loadObjects({canvas(
        {{{"name", "Toggle"},
          {"components",
           {rect(0, 0, 60, 60),
            {{"type", "UIImage"}},
            {{"type", "UIToggle"}, {"isOn", false}, {"graphic", "Canvas/Toggle/Check"}}}},
          {"children",
           {{{"name", "Check"}, {"components", {rect(0, 0, 40, 40), {{"type", "UIImage"}}}}}}}}})});
    // A frame has to pass before the checkmark shows the initial state.
    runFrames(1);
    auto& toggle = component<UIToggle>("Canvas/Toggle");
    auto& check = component<UIImage>("Canvas/Toggle/Check");
    // The toggle shows its state by enabling and disabling the image component of its graphic.
    EXPECT_FALSE(check.enabled());
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    tap(kCentre + Vec2{10, 10}); // on the checkmark: the toggle above it takes the click
    EXPECT_TRUE(toggle.isOn);
    EXPECT_TRUE(check.enabled());
    // A scripted click flips it like a tap, back to off, and the listener hears both changes in
    // order.
    EXPECT_TRUE(PointerEvents::postClick("Canvas/Toggle"));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(PointerTest, DragOnAButtonInAScrollViewScrollsInsteadOfClicking) {
    // A 300x200 viewport over a 300x600 column of three 200-high buttons.
    auto item = [](const char* name) {
        // The button has no size of its own; the grid makes it 300x200. Its image gives the
        // pointer something to hit.
        return nlohmann::json{
            {"name", name},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "UIImage"}},
              {{"type", "UIButton"},
               {"onClick", {{{"target", "Canvas/Probe"}, {"operation", "Hit"}}}}}}}};
    };
    // The content hangs from the top of the viewport by its top edge, so its anchoredPosition.y is
    // the distance scrolled. With 600 of content in a viewport of 200, that runs from 0 to 400.
    loadObjects({canvas({{{"name", "Probe"}, {"components", {{{"type", "ClickProbe"}}}}},
                         {{"name", "Scroll"},
                          {"components",
                           {rect(0, 0, 300, 200),
                            {{"type", "UIImage"}},
                            {{"type", "UIMask"}},
                            {{"type", "UIScrollView"}, {"content", "Canvas/Scroll/Content"}}}},
                          {"children",
                           {{{"name", "Content"},
                             {"components",
                              {{{"type", "RectTransform"},
                                {"anchorMin", {0, 1}},
                                {"anchorMax", {1, 1}},
                                {"pivot", {0.5, 1}},
                                {"sizeDelta", {0, 600}}},
                               {{"type", "UIGrid"},
                                {"cellSize", {300, 200}},
                                {"spacing", {0, 0}},
                                {"columns", 1}}}},
                             {"children", {item("A"), item("B"), item("C")}}}}}}})});
    runFrames(1);
    auto& scroll = component<UIScrollView>("Canvas/Scroll");
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1); // top shown

    // The press lands on button A. Once the pointer has moved this far, the scroll view takes over
    // the gesture, and the release is no longer a click.
    down(kCentre);
    move(kCentre + Vec2{0, -150}); // drag up by 150 px: content moves up
    up(kCentre + Vec2{0, -150});
    EXPECT_EQ(component<ClickProbe>("Canvas/Probe").hits, 0);
    EXPECT_FLOAT_EQ(component<RectTransform>("Canvas/Scroll/Content").anchoredPosition.y, 150);
    // 1 is the top and 0 the bottom: 1 - 150 / 400.
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0.625f);

    // Item A now reaches above the viewport: the mask hides that part from the pointer too.
    tap(kCentre + Vec2{0, -130});
    // After scrolling, A covers screen y from 110 to 310 and the viewport starts at 260. The tap
    // at 230 is on A but outside the viewport.
    EXPECT_EQ(component<ClickProbe>("Canvas/Probe").hits, 0);
    // At y = 280 the same button lies within the viewport and takes the click.
    tap(kCentre + Vec2{0, -80});
    EXPECT_EQ(component<ClickProbe>("Canvas/Probe").hits, 1);

    scroll.scrollBy({0, 10000}); // far past the end: the bottom edge stays on the viewport
    // 600 - 200: the content stops where its bottom edge meets the viewport's.
    EXPECT_FLOAT_EQ(component<RectTransform>("Canvas/Scroll/Content").anchoredPosition.y, 400);
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 0);
}

} // namespace wr::test
