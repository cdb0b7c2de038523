/*
 * Places active children in rows from the top-left corner by writing their anchors, size and
 * position, then optionally resizes the grid's own height to fit. The result is true only when
 * that height changed.
 */
#include "platform/ui/UIGrid.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace wr {

int UIGrid::columnCount(float width) const {
    if (columns > 0) return columns;
    float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last column needs no trailing spacing, hence the added one: width 320, cells 100,
    // spacing 10, no padding gives 330 / 110 = 3.
    return std::max(1, static_cast<int>(std::floor((width - 2 * padding.x + spacing.x) / step)));
}

bool UIGrid::arrangeLayout(const UiNode& self) {
    int cols = columnCount(self.rect.size.x);
    int i = 0;
    for (auto& ch : gameObject().children()) {
        auto* rt = ch->getComponent<RectTransform>();
        if (!ch->activeSelf() || ch->destroyRequested() || !rt) continue;
        int col = i % cols, row = i / cols;
        // Anchored to the parent's top-left with y up, so lower rows get more negative positions.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = cellSize;
        rt->anchoredPosition = {
            padding.x + col * (cellSize.x + spacing.x) + cellSize.x * rt->pivot.x,
            -(padding.y + row * (cellSize.y + spacing.y) + cellSize.y * (1 - rt->pivot.y))};
        ++i;
    }
    if (!fitContent) return false;
    auto* own = gameObject().getComponent<RectTransform>();
    if (!own) return false;
    // Rounds up: 7 children in 3 columns need 3 rows, and none need 0.
    int rows = (i + cols - 1) / cols;
    float needed = 2 * padding.y + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    float change = needed - self.rect.size.y;
    // The tolerance keeps rounding noise from reporting another change.
    if (std::abs(change) < 1e-3f) return false;
    own->sizeDelta.y += change;
    return true;
}

WR_REGISTER_COMPONENT(UIGrid);

} // namespace wr
