#pragma once
// One icon button of a shop grid (vehicle or skin): its picture, lock, affordable mark and
// background colour follow the record's stored state and the gold balance; a click selects it.
#include "core/EventDispatcher.h"
#include "economy/Economy.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "ui/shop/ShopItem.h"
#include "ui/shop/ShopSound.h"

namespace wr {

template <class R> class ShopIconButton : public Component {
  public:
    Ref<UIButton> MyButton;
    Ref<GameObject> BGLock;     ///< lock image
    Ref<UIImage> BGColor;       ///< background image
    Ref<UIImage> Avatar;        ///< icon image
    Ref<GameObject> CheckBuyUI; ///< affordable mark
    Ref<UIText> Caption;        ///< the item's name under its icon
    const R* record = nullptr;
    Color ColorEquip{0, 1, 1, 1};
    Color ColorPress{1, 0, 0, 1};
    Color ColoNormal{1, 1, 1, 1};
    bool isLock = false;

    /// Redraws the button from the record's stored state and the balance.
    void refresh() {
        if (!record) return;
        if (Avatar) {
            Avatar->sprite = shop::uiSprite(shop::iconOf(*record));
            Avatar->raycastTarget = false;
        }
        if (Caption) Caption->text = shop::displayNameOf(*record);
        showMark(false);
        if (shop::isFree(*record)) {
            shop::setBought(*record, true);
            shop::setEquipped(*record, false);
            paint(shop::inUse(*record) ? ColorEquip : ColoNormal);
            isLock = false;
        } else if (shop::isBought(*record)) {
            isLock = false;
            paint(shop::inUse(*record) ? ColorEquip : ColoNormal);
        } else {
            paint(ColoNormal);
            isLock = true;
            Economy* gold = Economy::instance();
            showMark(gold && gold->money() >= shop::priceOf(*record));
        }
        if (!clickAttached_ && MyButton) {
            clickAttached_ = true;
            MyButton->onClick.addListener([this] { click(); });
        }
    }

    /// The player's click: press colour and the selection event.
    void click() {
        shop::play(shop::kClickSound);
        paint(ColorPress);
        if (record) PostEvent(this, shop::selectionEvent<R>(), EventParam(record));
    }

    /// Repaints around `selected`: the selected button keeps its press colour.
    void repaint(const R* selected) {
        if (!record) return;
        bool bought = shop::isBought(*record);
        if (selected && shop::sameItem(*selected, *record)) {
            if (bought) {
                isLock = false;
                showMark(false);
            }
            return;
        }
        if (bought) {
            isLock = false;
            paint(shop::inUse(*record) ? ColorEquip : ColoNormal);
        } else {
            paint(ColoNormal);
            isLock = true;
        }
    }

    void onCreate() override {
        RegisterListener(this, EventID::OnChangeGold, &ShopIconButton::refresh);
        RegisterListener(this, shop::selectionEvent<R>(), &ShopIconButton::onSelected);
    }
    void onDestroy() override {
        RemoveEvent(this, EventID::OnChangeGold, &ShopIconButton::refresh);
        RemoveEvent(this, shop::selectionEvent<R>(), &ShopIconButton::onSelected);
    }
    void onStart() override { refresh(); }
    void onUpdate() override {
        if (BGLock && BGLock->activeSelf() != isLock) BGLock->setActive(isLock);
    }

    /// Registers the fields under the names the side `T` gives them in files.
    template <class T>
    static void reflectButton(TypeBuilder<T>& t, const char* recordField, const char* markField) {
        t.field("MyButton", &ShopIconButton::MyButton)
            .field("BGLock", &ShopIconButton::BGLock)
            .field("BGColor", &ShopIconButton::BGColor)
            .field("Avatar", &ShopIconButton::Avatar)
            .field(markField, &ShopIconButton::CheckBuyUI)
            .field("Caption", &ShopIconButton::Caption)
            .field(recordField, &ShopIconButton::record)
            .field("ColorEquip", &ShopIconButton::ColorEquip)
            .field("ColorPress", &ShopIconButton::ColorPress)
            .field("ColoNormal", &ShopIconButton::ColoNormal)
            .field("isLock", &ShopIconButton::isLock);
    }

  private:
    void onSelected(const EventParam&) {
        if (record && shop::isBought(*record)) isLock = false;
    }
    void paint(Color c) {
        if (BGColor) BGColor->color = c;
    }
    void showMark(bool on) {
        if (CheckBuyUI) CheckBuyUI->setActive(on);
    }
    bool clickAttached_ = false;
};

} // namespace wr
