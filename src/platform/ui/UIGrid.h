#pragma once
// Places the active children in a grid of equal cells, row by row from the top-left.
#include "platform/runtime/Component.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UILayoutDriver.h"

namespace wr {

class UIGrid : public Component, public UILayoutDriver {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{10, 10};
    Vec2 padding{0, 0};      ///< left/right and top/bottom margins
    int columns = 0;         ///< 0: as many as fit the width
    bool fitContent = false; ///< grow or shrink its own height to the rows

    /// Columns used for a width of `width` reference pixels.
    int columnCount(float width) const;
    bool arrangeLayout(const UiNode& self) override;

    static void reflect(TypeBuilder<UIGrid>& t) {
        t.field("cellSize", &UIGrid::cellSize)
            .field("spacing", &UIGrid::spacing)
            .field("padding", &UIGrid::padding)
            .field("columns", &UIGrid::columns)
            .field("fitContent", &UIGrid::fitContent);
    }
};

} // namespace wr
