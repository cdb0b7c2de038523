#pragma once
// A rider skin record: shop data and the sprite of each body part. Bought and equipped are
// read from the settings on every access.
#include "economy/CatalogueAsset.h"
#include "economy/SkinsCpn.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wr {

class PlayerSkinsObjectsAble : public CatalogueAsset {
  public:
    /// Prefix of the skin's settings keys.
    std::string object_key;
    std::string object_description;
    /// The name players see in the shop (our own, never another company's character or brand).
    std::string DisplayName;
    /// The StickmanSkinsEnums value under which an achievement gives this skin.
    int32_t Link = 0;
    bool isFree = false;
    bool isHaveSpeciAllSkill = false;
    std::string icon;            ///< sprite path
    std::string Banner;          ///< sprite path
    std::string SpriteName;      ///< sprite path
    std::string ImgSpecialSkill; ///< sprite path
    int32_t price = 1;           ///< gold
    bool isTempPlate = false;
    std::vector<SkinsCpn> Cpn;

    /// object_key + "IsBuyed" is not 0.
    bool Isbuyed() const;
    /// Writes the bought flag and saves at once, so a purchase is never lost.
    void setIsbuyed(bool bought) const;
    /// object_key + "Equiped" is not 0.
    bool Equiped() const;
    void setEquiped(bool equipped) const;

    static void reflect(StructFields<PlayerSkinsObjectsAble>& f);
};

/// Files name a skin record by its resource path.
template <> struct FieldCodec<const PlayerSkinsObjectsAble*> {
    static std::string read(const PlayerSkinsObjectsAble*& v, const Json& j, LoadContext& ctx);
    static Json write(const PlayerSkinsObjectsAble* const& v, const SaveContext&);
};

} // namespace wr
