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
    /// The item in use among the grid's, else the first.
    const R* itemInUse() const {
        std::vector<const R*> shown;
        for (auto& b : buttons)
            if (b && b->record) shown.push_back(b->record);
        const R* used = shop::itemInUse(shown);
        return used ? used : shown.empty() ? nullptr : shown.front();
    }
};

} // namespace wr
