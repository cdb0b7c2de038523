/*
 * Dresses one body part of the rider whenever a skin is announced. The listener registered at
 * creation receives the skin record, looks up the entry whose Component equals this part's Cpn,
 * and hands it to dress if the rules for the menu, free skins and paid skins allow it. ChangeSkin
 * is a direct way in that skips those rules and looks the renderer up afresh.
 */
#include "stickman/PlayerSkinsComponent.h"

#include "core/EventDispatcher.h"
#include "core/RunState.h"
#include "economy/PlayerSkinsObjectsAble.h"

namespace wr {
namespace {
constexpr std::string_view kSpritesFolder = "sprites/";
} // namespace

std::string PlayerSkinsComponent::SpritePathOf(std::string_view resourcePath) {
    // One leading prefix is cut and a path without it passes unchanged, so "sprites/sprites/a"
    // gives "sprites/a" and "a/b" stays "a/b".
    if (resourcePath.starts_with(kSpritesFolder)) resourcePath.remove_prefix(kSpritesFolder.size());
    return std::string(resourcePath);
}

void PlayerSkinsComponent::onCreate() {
    RegisterListener(this, EventID::OnChangeSkins, &PlayerSkinsComponent::OnChangeSkins);
    MySprite.reset(gameObject().getComponent<SpriteRenderer>());
}

void PlayerSkinsComponent::onDestroy() {
    if (auto* bus = EventDispatcher::InstanceIfExist())
        bus->RemoveListener(EventID::OnChangeSkins,
                            EventListener::bind(this, &PlayerSkinsComponent::OnChangeSkins));
}

const SkinsCpn* PlayerSkinsComponent::EntryIn(const PlayerSkinsObjectsAble& skin) const {
    // The first match wins if a part is listed twice. The pointer leads into the skin's own list,
    // so it must not outlive that record.
    for (const SkinsCpn& entry : skin.Cpn)
        if (entry.Component == Cpn) return &entry;
    return nullptr;
}

void PlayerSkinsComponent::ChangeSkin(std::string_view Skin, bool isFree) {
    auto* renderer = gameObject().getComponent<SpriteRenderer>();
    if (!renderer) {
        logError(gameObject().path() + ": PlayerSkinsComponent: no sprite renderer to dress");
        return;
    }
    renderer->color = isFree ? kFreeSkinTint : kBoughtSkinTint;
    renderer->sprite = SpritePathOf(Skin);
}

void PlayerSkinsComponent::dress(const SkinsCpn& entry, Color tint) {
    if (!MySprite) MySprite.reset(gameObject().getComponent<SpriteRenderer>());
    if (!MySprite) return;
    MySprite->color = tint;
    MySprite->sprite = SpritePathOf(entry.SpriteCpn);
}

void PlayerSkinsComponent::OnChangeSkins(const EventParam& obj) {
    const auto* skin = obj.record<PlayerSkinsObjectsAble>();
    if (!skin) return;
    const SkinsCpn* entry = EntryIn(*skin);
    // The menu's demo rider only wears the demo skin.
    if (RunLink::isInMenu()) {
        // The menu branch returns before any ownership test, so the demo skin shows without being
        // bought, and in the bought tint even if it is marked free.
        if (skin->isTempPlate && entry) dress(*entry, kBoughtSkinTint);
        return;
    }
    // A free skin.
    if (skin->isFree) {
        if (entry) dress(*entry, kFreeSkinTint);
        return;
    }
    // A paid skin, only once bought and equipped.
    if (!skin->Isbuyed()) {
        log("Your skin is not buyed");
        return;
    }
    if (!skin->Equiped()) {
        log("your skins is not active");
        return;
    }
    if (entry) dress(*entry, kBoughtSkinTint);
}

WR_REGISTER_COMPONENT(PlayerSkinsComponent);

} // namespace wr
