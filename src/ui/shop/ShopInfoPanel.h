#pragma once
// The banner, name and price tag of the selected shop item.
#include "core/EventDispatcher.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/ShopSound.h"

#include <string>

namespace wr {

template <class R> class ShopInfoPanel : public Component {
  public:
    Ref<UIImage> AvartarBanner;
    Ref<UIText> NameCar;     ///< the item's display name
    Ref<GameObject> GoldCar; ///< price tag
    Ref<UIText> txtGold;
    const R* selected = nullptr;

    /// Hides the price tag (the item was just bought).
    void hidePrice() {
        if (GoldCar) GoldCar->setActive(false);
        if (txtGold) txtGold->text.clear();
    }

    void onCreate() override {
        RegisterListener(this, shop::selectionEvent<R>(), &ShopInfoPanel::onSelected);
    }
    void onDestroy() override {
        RemoveEvent(this, shop::selectionEvent<R>(), &ShopInfoPanel::onSelected);
    }

    /// Registers the fields under the names the side `T` gives them in files.
    template <class T> static void reflectPanel(TypeBuilder<T>& t, const char* recordField) {
        t.field("AvartarBanner", &ShopInfoPanel::AvartarBanner)
            .field("NameCar", &ShopInfoPanel::NameCar)
            .field("GoldCar", &ShopInfoPanel::GoldCar)
            .field("txtGold", &ShopInfoPanel::txtGold)
            .field(recordField, &ShopInfoPanel::selected);
    }

  protected:
    /// The price as the price tag shows it.
    virtual std::string priceText(int32_t price) const = 0;

  private:
    void onSelected(const EventParam& p) {
        const R* rec = p.record<R>();
        if (!rec) return;
        selected = rec;
        if (AvartarBanner) AvartarBanner->sprite = shop::uiSprite(shop::bannerOf(*rec));
        if (NameCar) NameCar->text = shop::displayNameOf(*rec);
        if (shop::isBought(*rec)) {
            hidePrice();
            return;
        }
        if (GoldCar) GoldCar->setActive(true);
        if (txtGold) txtGold->text = priceText(shop::priceOf(*rec));
    }
};

} // namespace wr
