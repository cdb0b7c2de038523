#pragma once
// The description and the label of the selected shop item's row: "PRICE:" beside the price
// tag of an item for sale, "STATUS: IN USE" or "STATUS: OWNED" for one the player has.
#include "core/EventDispatcher.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIText.h"
#include "ui/shop/ShopItem.h"

#include <string>

namespace wr {

template <class R> class ShopDetails : public Component {
  public:
    Ref<UIText> CarDetails;
    Ref<UIText> txtPrice;
    std::string ContentPrice = trNoop("PRICE:");
    std::string ContentEquip = trNoop("STATUS:");
    std::string ContentInUse = trNoop("IN USE"); ///< status of the item the next ride uses
    std::string ContentOwned = trNoop("OWNED");  ///< status of another item the player has
    const R* selected = nullptr;

    void onCreate() override {
        RegisterListener(this, shop::selectionEvent<R>(), &ShopDetails::onSelected);
        // A purchase changes the gold: the label of the item just bought becomes "STATUS:".
        RegisterListener(this, EventID::OnChangeGold, &ShopDetails::onGoldChanged);
    }
    /// Equipping changes no gold and selects nothing: the status follows the stored flags.
    void onUpdate() override {
        if (selected && txtPrice) txtPrice->text = labelFor(*selected);
    }
    void onDestroy() override {
        RemoveEvent(this, shop::selectionEvent<R>(), &ShopDetails::onSelected);
        RemoveEvent(this, EventID::OnChangeGold, &ShopDetails::onGoldChanged);
    }

    /// Registers the fields under the names the side `T` gives them in files.
    template <class T> static void reflectDetails(TypeBuilder<T>& t, const char* recordField) {
        t.field("CarDetails", &ShopDetails::CarDetails)
            .field("txtPrice", &ShopDetails::txtPrice)
            .field("ContentPrice", &ShopDetails::ContentPrice)
            .field("ContentEquip", &ShopDetails::ContentEquip)
            .field("ContentInUse", &ShopDetails::ContentInUse)
            .field("ContentOwned", &ShopDetails::ContentOwned)
            .field(recordField, &ShopDetails::selected);
    }

  protected:
    /// What a side adds to the details of a selection (the skin's skill icon).
    virtual void showExtras(const R&) {}

  private:
    void onGoldChanged() {
        if (selected) show(*selected);
    }
    void onSelected(const EventParam& p) {
        const R* rec = p.record<R>();
        if (!rec) return;
        selected = rec;
        show(*rec);
    }
    /// "PRICE:" for an item for sale (its price tag is shown beside), else "STATUS: " and
    /// whether the next ride uses it. (Whether it reads as equipped says nothing about a sale:
    /// every vehicle reads as equipped until its flag is first written.)
    std::string labelFor(const R& r) const {
        if (!shop::isOwned(r)) return tr(ContentPrice);
        return tr(ContentEquip) + " " + tr(shop::inUse(r) ? ContentInUse : ContentOwned);
    }
    void show(const R& r) {
        if (CarDetails) CarDetails->text = shop::descriptionOf(r);
        if (txtPrice) txtPrice->text = labelFor(r);
        showExtras(r);
    }
};

} // namespace wr
