#pragma once
// A map record: its level number, pictures, price and road-map missions. Bought is read from
// the settings on every access.
#include "economy/CatalogueAsset.h"
#include "economy/MissionOnMapScriptObjectAble.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>
#include <string>

namespace wr {

class MapsInfoScriptObjectAble : public CatalogueAsset {
  public:
    /// Persistent identifier used in the map's key.
    std::string IDMAP;
    /// Map number; its level scene is "LV" followed by it.
    int32_t ID = 0;
    /// Shown name, also part of the map's key.
    std::string MapName;
    std::string MapImage;  ///< sprite path
    std::string LockImage; ///< sprite path
    bool IsFree = false;
    MissionOnMapScriptObjectAble MapMission;
    int32_t Prices = 10000; ///< gold

    /// "Maps_" + MapName + "_" + IDMAP is not 0.
    bool IsBuyed() const;
    /// Writes the bought flag and saves at once, so a purchase is never lost.
    void setIsBuyed(bool bought) const;

    static void reflect(StructFields<MapsInfoScriptObjectAble>& f);
};

/// Files name a map record by its resource path.
template <> struct FieldCodec<const MapsInfoScriptObjectAble*> {
    static std::string read(const MapsInfoScriptObjectAble*& v, const Json& j, LoadContext& ctx);
    static Json write(const MapsInfoScriptObjectAble* const& v, const SaveContext&);
};

} // namespace wr
