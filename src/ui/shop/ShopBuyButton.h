#pragma once
// The buy / equip button of a shop side: its label and lock follow the selected record; a
// click buys it with gold (one store transaction) or equips it.
#include "core/EventDispatcher.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/Tr.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "ui/shop/ShopItem.h"

#include <string>

namespace wr {

template <class R> class ShopBuyButton : public Component {
  public:
    Ref<UIText> txtGold; ///< the button's label
    Ref<GameObject> BackGroundLock;
    Ref<UIButton> MyBtnBuy;
    const R* selected = nullptr;
    std::string ContentEquip = trNoop("EQUIP");
    std::string ContentEquiped = trNoop("EQUIPED");
    std::string ContentBuy = trNoop("BUY");
    bool UnLock = true;

    void onCreate() override {
        RegisterListener(this, shop::selectionEvent<R>(), &ShopBuyButton::onSelected);
        if (!MyBtnBuy) MyBtnBuy.reset(this->gameObject().template getComponent<UIButton>());
        if (MyBtnBuy) MyBtnBuy->onClick.addListener([this] { Click(); });
    }
    void onDestroy() override {
        RemoveEvent(this, shop::selectionEvent<R>(), &ShopBuyButton::onSelected);
    }
    void onStart() override {
        if (selected) showState(*selected, true);
    }
    void onUpdate() override {
        if (MyBtnBuy) MyBtnBuy->interactable = UnLock;
        if (BackGroundLock && BackGroundLock->activeSelf() == UnLock)
            BackGroundLock->setActive(!UnLock);
    }

    /// The click: buys or equips the selected record.
    virtual void Click() = 0;

    /// Registers the fields under the names the side `T` gives them in files.
    template <class T> static void reflectBuy(TypeBuilder<T>& t, const char* recordField) {
        t.field("txtGold", &ShopBuyButton::txtGold)
            .field("BackGroundLock", &ShopBuyButton::BackGroundLock)
            .field("MyBtnBuy", &ShopBuyButton::MyBtnBuy)
            .field(recordField, &ShopBuyButton::selected)
            .field("ContentEquip", &ShopBuyButton::ContentEquip)
            .field("ContentEquiped", &ShopBuyButton::ContentEquiped)
            .field("ContentBuy", &ShopBuyButton::ContentBuy)
            .field("UnLock", &ShopBuyButton::UnLock);
    }

  protected:
    /// Label and lock for `rec`; `beforeFirstFrame` as the first refresh.
    void showState(const R& rec, bool beforeFirstFrame) {
        if (!shop::isOwned(rec)) {
            setLabel(ContentBuy);
            UnLock = true;
            showPriceDecorations(true);
            return;
        }
        // The item the next ride uses reads as equipped, even a free one whose flag the grid
        // cleared; any other owned item can be equipped.
        const bool used = shop::inUse(rec);
        setLabel(used ? ContentEquiped : ContentEquip);
        UnLock = !used;
        if (beforeFirstFrame) showPriceDecorations(false);
    }
    void setLabel(const std::string& s) {
        if (txtGold) txtGold->text = s;
    }
    /// The skin side's price decorations; nothing on the vehicle side.
    virtual void showPriceDecorations(bool) {}

  private:
    void onSelected(const EventParam& p) {
        const R* rec = p.record<R>();
        if (!rec) return;
        selected = rec;
        showState(*rec, false);
    }
};

} // namespace wr
