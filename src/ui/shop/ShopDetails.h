#pragma once
// The description and the "PRICE:" / "STATUS:" label of the selected shop item.
#include "core/EventDispatcher.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIText.h"
#include "ui/shop/ShopItem.h"

#include <string>

namespace wr {

template <class R> class ShopDetails : public Component {
  public:
    Ref<UIText> CarDetails;
    Ref<UIText> txtPrice;
    std::string ContentPrice = "PRICE:";
    std::string ContentEquip = "STATUS:";
    const R* selected = nullptr;

    void onCreate() override {
        RegisterListener(this, shop::selectionEvent<R>(), &ShopDetails::onSelected);
        // A purchase changes the gold: the label of the item just bought becomes "STATUS:".
        RegisterListener(this, EventID::OnChangeGold, &ShopDetails::onGoldChanged);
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
    void show(const R& r) {
        const R* rec = &r;
        if (CarDetails) CarDetails->text = shop::descriptionOf(*rec);
        bool bought = shop::isBought(*rec), free = shop::isFree(*rec);
        if (txtPrice) {
            if (!bought && !shop::isEquipped(*rec) && !free)
                txtPrice->text = ContentPrice;
            else if (bought || free)
                txtPrice->text = ContentEquip;
        }
        showExtras(*rec);
    }
};

} // namespace wr
