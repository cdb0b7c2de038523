#pragma once
// The UI service: lays out every canvas each frame, routes mouse and touch events and scripted
// clicks to the controls under the pointer, and keeps the shared UI materials.
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace wr {

class Canvas;
class Component;
class Engine;
struct LaunchOptions;
class GameObject;
class UIGraphic;
class UISelectable;
struct PointerEvent;

class UiSystem : public EngineSystem {
  public:
    /// The setting holding the text size in percent (100, 125, 150).
    static constexpr const char* kTextSizeKey = "text-size";
    static constexpr int kDefaultTextSize = 100, kSmallestTextSize = 50, kLargestTextSize = 200;
    /// Pixels a press must travel before it becomes a drag (scroll views).
    static constexpr float kDragThreshold = 10;

    /// Takes in the canvases and controls that exist already; later ones join when created.
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void presentation() override;
    void shutdown() override;

    /// Screen size in pixels used for layout and the pointer (the renderer reports it).
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 s);

    /// Root canvases in drawing order (lowest sorting order first; of equal orders, those of
    /// the loaded scene before those kept across loads, then in the order they were made).
    std::vector<Canvas*> rootCanvases() const;
    /// The canvases and the controls whose tints this system keeps up to date.
    ComponentRegistry<Canvas>& canvases() { return canvases_; }
    ComponentRegistry<UISelectable>& selectables() { return selectables_; }
    /// Lays out every canvas now.
    void layoutAll();
    /// The topmost graphic that takes the pointer at `screen` pixels, or nullptr.
    UIGraphic* raycast(Vec2 screen);
    /// True when the UI takes the pointer at `screen` (gameplay input should ignore it).
    bool isPointerOverUi(Vec2 screen) { return raycast(screen) != nullptr; }

    /// Handles one mouse or touch event.
    void handlePointer(const PointerEvent& e);
    /// Clicks the control at `objectPath`; false when there is none, and a warning when it is
    /// not interactable or a canvas group lets the pointer through it.
    bool scriptedClick(const std::string& objectPath);

    /// Multiplies every UI text's size (the player's text size setting: 1, 1.25, 1.5).
    float textScale() const { return textScale_; }
    /// Sets the text size (clamped to 0.5..2, the smallest and largest text sizes).
    void setTextScale(float scale);

    /// Shared material colours by name ("" is the default material).
    Color materialColor(const std::string& name) const;
    void setMaterialColor(const std::string& name, Color c);

  private:
    struct Press {
        Ref<Component> handler; ///< pressed control; null once a drag took the press over
        Ref<Component> dragger;
        Ref<GameObject> object; ///< object of the graphic pressed
        Vec2 pressPosition;
        Vec2 last;
        bool dragging = false;
    };
    Component* handlerAt(Vec2 screen, GameObject** hitObject = nullptr);
    void pointerMove(int id, Vec2 pos);
    void pointerDown(int id, Vec2 pos);
    void pointerUp(int id, Vec2 pos);
    void updateHover(Vec2 pos);
    void wheel(Vec2 pos, Vec2 notches);
    void startDrag(Press& press, int id, Vec2 pos);

    Engine& engine_;
    ComponentRegistry<Canvas> canvases_;
    ComponentRegistry<UISelectable> selectables_;
    Vec2 screen_{1280, 720};
    float textScale_ = 1;
    int pointerToken_ = 0;
    int clickToken_ = 0;
    std::map<int, Press> presses_;
    Ref<Component> hovered_;
    std::map<std::string, Color, std::less<>> materials_;
};

/// Adds the UI system to `engine` at the stored text size and points screen captures at the
/// launch's folder.
void installUi(Engine& engine, const LaunchOptions& options);

} // namespace wr
