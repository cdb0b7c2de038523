#pragma once
// Components that place their children's rectangles (grids, sliders, scroll views).

namespace wr {

struct UiNode;

class UILayoutDriver {
  public:
    virtual ~UILayoutDriver() = default;
    /// Called during layout, after the object's own rectangle and before its children's.
    /// Returns true when it changed the object's own rectangle (it is then placed again).
    virtual bool arrangeLayout(const UiNode& self) = 0;
};

} // namespace wr
