/*
 * Gathers the rider's skin parts and the catalogue's skins, settles on one skin, puts its sprites
 * on the parts and posts the choice as an event. Both lists must be filled before SetupSkin runs,
 * because GetSkinActive searches one and dress walks the other. A challenge's skin goes straight
 * to dress, while the player's own goes through LoadSkin, which also resets the equipped marks.
 */
#include "stickman/StickmanPlayerSkinsController.h"

#include "core/EventDispatcher.h"
#include "core/RunCommands.h"
#include "economy/Catalogue.h"
#include "economy/LoadFromResources.h"
#include "economy/PlayerSkinsObjectsAble.h"
#include "progression/DailyChallenge.h"

namespace wr {

void StickmanPlayerSkinsController::onCreate() {
    // The parts and the catalogue's skins.
    MyCpnSkins.clear();
    for (auto* part : gameObject().getComponentsInChildren<PlayerSkinsComponent>(true))
        MyCpnSkins.emplace_back(part);
    auto* catalogue = LoadFromResources::instance();
    AllSkins = catalogue ? catalogue->GetAllSkins() : std::vector<const PlayerSkinsObjectsAble*>{};
    SetupSkin();
    // MySkin is null when no skin qualifies, and the event is posted all the same.
    PostEvent(this, EventID::OnChangeSkins, EventParam(MySkin));
}

void StickmanPlayerSkinsController::SetupSkin() {
    // A daily challenge's rider wears the challenge's skin; the player's stays equipped.
    if (auto challenge =
            DailyChallenge::riddenNow(engine().activeScene().name(), Catalogue::current());
        challenge && challenge->skin) {
        MySkin = challenge->skin;
        dress(*MySkin);
        return;
    }
    MySkin = GetSkinActive();
    if (MySkin) LoadSkin(*MySkin);
}

// Not a plain getter: falling back to a free skin changes that skin's marks.
const PlayerSkinsObjectsAble* StickmanPlayerSkinsController::GetSkinActive() {
    for (const auto* skin : AllSkins)
        if (!skin->isFree && skin->Isbuyed() && skin->Equiped()) return skin;
    for (const auto* skin : AllSkins)
        if (skin->isFree) {
            skin->setIsbuyed(true);
            skin->setEquiped(true);
            return skin;
        }
    return nullptr;
}

void StickmanPlayerSkinsController::LoadSkin(const PlayerSkinsObjectsAble& skin) {
    // The equipped marks follow the skin worn.
    RunLink::ResetEquipSkin(skin);
    dress(skin);
}

void StickmanPlayerSkinsController::dress(const PlayerSkinsObjectsAble& skin) {
    // Each part the skin has a sprite for.
    for (auto& part : MyCpnSkins) {
        if (!part) continue;
        // A part without an entry in this skin keeps the sprite it has.
        if (const SkinsCpn* entry = part->EntryIn(skin))
            part->ChangeSkin(entry->SpriteCpn, skin.isFree);
    }
}

WR_REGISTER_COMPONENT(StickmanPlayerSkinsController);

} // namespace wr
