#pragma once
// The grid of a shop side: repaints its buttons around every selection and, when it opens,
// selects the item in use so the panels beside it show something.
#include "core/EventDispatcher.h"
#include "platform/runtime/Reflect.h"
#include "ui/shop/ShopItem.h"

#include <vector>

namespace wr {

template <class R, class Button> class ShopGrid : public Component {
  public:
    std::vector<Ref<Button>> buttons;
    const R* selected = nullptr; ///< last selected record

    /// Repaints every button around `rec` (the selected one keeps its press colour).
    void SetAllBtnToBGColor(const R* rec) {
        for (auto& b : buttons)
            if (b) b->repaint(rec);
    }
    /// Refreshes every button from the stored state and the balance.
    void refreshAll() {
        for (auto& b : buttons)
            if (b) b->refresh();
    }
    /// The button showing `rec`, or nullptr.
    Button* buttonOf(const R* rec) const {
        for (auto& b : buttons)
            if (b && rec && b->record && shop::sameItem(*b->record, *rec)) return b.get();
        return nullptr;
    }

    void onCreate() override {
        RegisterListener(this, shop::selectionEvent<R>(), &ShopGrid::onSelected);
    }
    void onDestroy() override {
        RemoveEvent(this, shop::selectionEvent<R>(), &ShopGrid::onSelected);
    }
    void onStart() override {
        refreshAll();
        if (const R* first = itemInUse()) PostEvent(this, shop::selectionEvent<R>(), first);
    }

  private:
    void onSelected(const EventParam& p) {
        const R* rec = p.record<R>();
        if (!rec) return;
        selected = rec;
        SetAllBtnToBGColor(rec);
    }
    /// The equipped paid item, else the first free one, else the first.
    const R* itemInUse() const {
        const R* fallback = nullptr;
        for (auto& b : buttons) {
            if (!b || !b->record) continue;
            const R& r = *b->record;
            if (!shop::isFree(r) && shop::isBought(r) && shop::isEquipped(r)) return &r;
            if (!fallback && shop::isFree(r)) fallback = &r;
        }
        if (!fallback && !buttons.empty() && buttons.front()) fallback = buttons.front()->record;
        return fallback;
    }
};

} // namespace wr
