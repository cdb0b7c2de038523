/*
 * Connects a skin record to its bought and equipped flags in the settings and to the files that
 * describe or name it. The flags are looked up by object_key on each call, so the record holds no
 * copy that could go stale. The codec writes a record pointer as its asset path and resolves it
 * through the current catalogue.
 */
#include "economy/PlayerSkinsObjectsAble.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"

namespace wr {

bool PlayerSkinsObjectsAble::Isbuyed() const {
    // object_key comes first in the key: "red" reads "redIsBuyed". Two skins sharing an object_key
    // would share both flags.
    return Keys::SkinIsBuyed.get(object_key) != 0;
}

void PlayerSkinsObjectsAble::setIsbuyed(bool bought) const {
    Keys::SkinIsBuyed.set(object_key, bought ? 1 : 0);
    SettingsStore::current().save();
}

bool PlayerSkinsObjectsAble::Equiped() const {
    return Keys::SkinEquiped.get(object_key) != 0;
}

// Unlike setIsbuyed, this does not call save(). It also leaves other skins' flags alone, so
// swapping skins takes one call for each.
void PlayerSkinsObjectsAble::setEquiped(bool equipped) const {
    Keys::SkinEquiped.set(object_key, equipped ? 1 : 0);
}

void PlayerSkinsObjectsAble::reflect(StructFields<PlayerSkinsObjectsAble>& f) {
    using S = PlayerSkinsObjectsAble;
    f.field("object_key", &S::object_key)
        .field("object_description", &S::object_description)
        .field("DisplayName", &S::DisplayName)
        .field("Link", &S::Link)
        .field("isFree", &S::isFree)
        .field("isHaveSpeciAllSkill", &S::isHaveSpeciAllSkill)
        .field("icon", &S::icon)
        .field("Banner", &S::Banner)
        .field("SpriteName", &S::SpriteName)
        .field("ImgSpecialSkill", &S::ImgSpecialSkill)
        .field("price", &S::price)
        .field("isTempPlate", &S::isTempPlate)
        .field("Cpn", &S::Cpn);
}

std::string FieldCodec<const PlayerSkinsObjectsAble*>::read(const PlayerSkinsObjectsAble*& v,
                                                            const Json& j, LoadContext&) {
    return Catalogue::readReference(v, j, Catalogue::current().skins(), "skin");
}

Json FieldCodec<const PlayerSkinsObjectsAble*>::write(const PlayerSkinsObjectsAble* const& v,
                                                      const SaveContext&) {
    return v ? Json(v->assetPath) : Json();
}

} // namespace wr
