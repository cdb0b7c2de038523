/*
 * Works out one scale for the whole row, then walks the items left to right, writing anchors,
 * pivot, position and scale. rowSize() and arrangeLayout() skip items by the same test, so the
 * measured width matches what is placed.
 */
#include "platform/ui/UIFitRow.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UiTree.h"

#include <algorithm>

namespace wr {
namespace {

bool placedInRow(const Ref<RectTransform>& item) {
    return item && item->gameObject().activeSelf() && !item->gameObject().destroyRequested();
}

} // namespace

float UIFitRow::fitScale(Vec2 row, Vec2 area, float maxScale) {
    float s = maxScale;
    if (row.x > 0) s = std::min(s, area.x / row.x);
    if (row.y > 0) s = std::min(s, area.y / row.y);
    return std::max(s, 0.01f);
}

Vec2 UIFitRow::rowSize() const {
    Vec2 size{0, 0};
    int count = 0;
    for (const auto& item : items) {
        if (!placedInRow(item)) continue;
        size.x += item->sizeDelta.x;
        size.y = std::max(size.y, item->sizeDelta.y);
        ++count;
    }
    if (count > 1) size.x += spacing * static_cast<float>(count - 1);
    return size;
}

// The -1 marks an item not scaled yet. With a fitting scale of 0.5 and an own scale of 1, the item
// is left at 0.5; finding 0.5 next time keeps 1, while finding 1.2 makes that its own scale and
// 0.6 is applied.
float UIFitRow::ownScale(size_t index, float found) {
    if (applied_.size() <= index) {
        applied_.resize(index + 1, -1);
        own_.resize(index + 1, 1);
    }
    // A scale that is not the one this layout left was set by an animation since.
    if (found != applied_[index]) own_[index] = found;
    return own_[index];
}

bool UIFitRow::arrangeLayout(const UiNode& self) {
    Vec2 area = self.rect.size - paddingMin - paddingMax;
    Vec2 row = rowSize();
    float s = fitScale(row, {std::max(area.x, 1.0f), std::max(area.y, 1.0f)}, maxScale);
    // Anchored at this object's bottom-left corner, pivots in the items' centres.
    Vec2 centre = paddingMin + area * 0.5f;
    // A row 300 wide at scale 0.5 around centre 200 starts at 125, and a first item 100 wide gets
    // its pivot at 150.
    float x = centre.x - row.x * s * 0.5f;
    for (size_t i = 0; i < items.size(); ++i) {
        auto& item = items[i];
        if (!placedInRow(item)) continue;
        Vec2 size = item->sizeDelta;
        item->anchorMin = item->anchorMax = {0, 0};
        item->pivot = {0.5f, 0.5f};
        item->anchoredPosition = {x + size.x * s * 0.5f, centre.y};
        Transform& t = item->gameObject().transform();
        float scale = s * ownScale(i, t.localScale().x);
        t.setLocalScale({scale, scale, 1});
        applied_[i] = scale;
        x += (size.x + spacing) * s;
    }
    return false;
}

WR_REGISTER_COMPONENT(UIFitRow);

} // namespace wr
