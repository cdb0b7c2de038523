#pragma once
// What the shop asks of a catalogue record, the same way for vehicles and rider skins: price,
// pictures, names, the stored bought and equipped flags, and the selection event it posts.
#include "core/EventID.h"
#include "economy/CarsInfoObjectsAble.h"
#include "economy/LoadFromResources.h"
#include "economy/PlayerSkinsObjectsAble.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wr::shop {

/// Price in gold.
inline int32_t priceOf(const CarsInfoObjectsAble& r) {
    return r._CarInfo.Prices;
}
inline int32_t priceOf(const PlayerSkinsObjectsAble& r) {
    return r.price;
}
/// The icon of the grid button.
inline const std::string& iconOf(const CarsInfoObjectsAble& r) {
    return r._CarInfo.Icon;
}
inline const std::string& iconOf(const PlayerSkinsObjectsAble& r) {
    return r.icon;
}
/// The big picture of the info panel.
inline const std::string& bannerOf(const CarsInfoObjectsAble& r) {
    return r._CarInfo.Banner;
}
inline const std::string& bannerOf(const PlayerSkinsObjectsAble& r) {
    return r.Banner;
}
/// The name players see.
inline const std::string& displayNameOf(const CarsInfoObjectsAble& r) {
    return r.DisplayName;
}
inline const std::string& displayNameOf(const PlayerSkinsObjectsAble& r) {
    return r.DisplayName;
}
inline const std::string& descriptionOf(const CarsInfoObjectsAble& r) {
    return r._CarInfo.Description;
}
inline const std::string& descriptionOf(const PlayerSkinsObjectsAble& r) {
    return r.object_description;
}
inline bool isFree(const CarsInfoObjectsAble& r) {
    return r.isFree;
}
inline bool isFree(const PlayerSkinsObjectsAble& r) {
    return r.isFree;
}
inline bool isBought(const CarsInfoObjectsAble& r) {
    return r.isBuyed();
}
inline bool isBought(const PlayerSkinsObjectsAble& r) {
    return r.Isbuyed();
}
inline void setBought(const CarsInfoObjectsAble& r, bool v) {
    r.setIsBuyed(v);
}
inline void setBought(const PlayerSkinsObjectsAble& r, bool v) {
    r.setIsbuyed(v);
}
inline bool isEquipped(const CarsInfoObjectsAble& r) {
    return r.Equiped();
}
inline bool isEquipped(const PlayerSkinsObjectsAble& r) {
    return r.Equiped();
}
inline void setEquipped(const CarsInfoObjectsAble& r, bool v) {
    r.setEquiped(v);
}
inline void setEquipped(const PlayerSkinsObjectsAble& r, bool v) {
    r.setEquiped(v);
}
/// Two records are the same item (vehicles by id, skins by settings key).
inline bool sameItem(const CarsInfoObjectsAble& a, const CarsInfoObjectsAble& b) {
    return a.id == b.id;
}
inline bool sameItem(const PlayerSkinsObjectsAble& a, const PlayerSkinsObjectsAble& b) {
    return a.object_key == b.object_key;
}

/// Owned: bought, or free (a free item needs no purchase).
template <class R> bool isOwned(const R& r) {
    return isBought(r) || isFree(r);
}

/// The item the next ride uses among `items` (catalogue order), as the level picks it: the
/// first paid one bought and equipped, else the first free one; null when neither exists.
template <class R> const R* itemInUse(const std::vector<const R*>& items) {
    const R* firstFree = nullptr;
    for (const R* r : items) {
        if (!r) continue;
        if (!isFree(*r) && isBought(*r) && isEquipped(*r)) return r;
        if (!firstFree && isFree(*r)) firstFree = r;
    }
    return firstFree;
}

/// The catalogue's vehicles or skins, in catalogue order (empty without a catalogue).
inline const std::vector<const CarsInfoObjectsAble*>& catalogueOf(const CarsInfoObjectsAble*) {
    static const std::vector<const CarsInfoObjectsAble*> kNone;
    LoadFromResources* lists = LoadFromResources::instance();
    return lists ? lists->GetAllCars() : kNone;
}
inline const std::vector<const PlayerSkinsObjectsAble*>&
catalogueOf(const PlayerSkinsObjectsAble*) {
    static const std::vector<const PlayerSkinsObjectsAble*> kNone;
    LoadFromResources* lists = LoadFromResources::instance();
    return lists ? lists->GetAllSkins() : kNone;
}

/// True when `r` is the vehicle or skin the next ride uses.
template <class R> bool inUse(const R& r) {
    const R* used = itemInUse(catalogueOf(&r));
    return used && sameItem(*used, r);
}

/// The event an icon click posts with its record.
template <class R> constexpr EventID selectionEvent();
template <> constexpr EventID selectionEvent<CarsInfoObjectsAble>() {
    return EventID::OnGetInfoCar;
}
template <> constexpr EventID selectionEvent<PlayerSkinsObjectsAble>() {
    return EventID::OnGetInfoSkin;
}

} // namespace wr::shop
