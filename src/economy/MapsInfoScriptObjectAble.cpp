/*
 * Ties a map record to its bought flag in the settings and to the files that describe or name it.
 * Both flag accessors build their key with mapKeyId, so they address the same row. The codec
 * writes a record pointer as its asset path and resolves it again through the current catalogue.
 */
#include "economy/MapsInfoScriptObjectAble.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"

namespace wr {
namespace {

// MapName "Hill" with IDMAP "7" gives "Hill_7", stored under "Maps_Hill_7". Changing either field
// detaches the record from a flag already saved.
std::string mapKeyId(const MapsInfoScriptObjectAble& m) {
    return m.MapName + "_" + m.IDMAP;
}

} // namespace

bool MapsInfoScriptObjectAble::IsBuyed() const {
    return Keys::Maps_.get(mapKeyId(*this)) != 0;
}

void MapsInfoScriptObjectAble::setIsBuyed(bool bought) const {
    Keys::Maps_.set(mapKeyId(*this), bought ? 1 : 0);
    SettingsStore::current().save();
}

void MapsInfoScriptObjectAble::reflect(StructFields<MapsInfoScriptObjectAble>& f) {
    using M = MapsInfoScriptObjectAble;
    f.field("IDMAP", &M::IDMAP)
        .field("ID", &M::ID)
        .field("MapName", &M::MapName)
        .field("MapImage", &M::MapImage)
        .field("LockImage", &M::LockImage)
        .field("IsFree", &M::IsFree)
        .field("MapMission", &M::MapMission)
        .field("Prices", &M::Prices);
}

std::string FieldCodec<const MapsInfoScriptObjectAble*>::read(const MapsInfoScriptObjectAble*& v,
                                                              const Json& j, LoadContext&) {
    return Catalogue::readReference(v, j, Catalogue::current().maps(), "map");
}

Json FieldCodec<const MapsInfoScriptObjectAble*>::write(const MapsInfoScriptObjectAble* const& v,
                                                        const SaveContext&) {
    // A null pointer is written as a default Json value, so assetPath is read only from a real
    // record.
    return v ? Json(v->assetPath) : Json();
}

} // namespace wr
