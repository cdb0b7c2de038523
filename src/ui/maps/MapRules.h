#pragma once
// The map selection's small rules, shared by its pieces.
#include "economy/MapsInfoScriptObjectAble.h"

#include <cstdint>
#include <string>

namespace wr::maps {

/// Gold one video pays.
inline constexpr int32_t kGoldPerVideo = 500;
/// Most videos the note offers.
inline constexpr int32_t kMaxVideos = 10;

/// Videos of 500 gold that cover `missing` gold (rounded up).
inline int32_t videosFor(int64_t missing) {
    int64_t n = missing / kGoldPerVideo + (missing % kGoldPerVideo != 0 ? 1 : 0);
    return static_cast<int32_t>(n);
}
/// The level scene of `map` ("LV" + ID).
inline std::string sceneOf(const MapsInfoScriptObjectAble& map) {
    return "LV" + std::to_string(map.ID);
}
/// Free or bought: playable without paying.
inline bool isOpen(const MapsInfoScriptObjectAble& map) {
    return map.IsFree || map.IsBuyed();
}
/// The map whose level scene is `levelScene` ("LV3" gives map 3); nullptr when it is not a
/// level or no map has that number.
const MapsInfoScriptObjectAble* mapOfLevel(const std::string& levelScene);
/// Sets the game up to play `map` as its play button does before leaving: `map` current, no
/// free trial, its level stored as the current one (the HUD's BEST and the saved best score
/// are that level's) and the game out of the menu; saves.
void choose(const MapsInfoScriptObjectAble& map);
/// The map after the one of the level scene `levelScene` ("LV3" gives map 4) when it is open
/// and its scene ships; nullptr otherwise (locked, missing, or not a level).
const MapsInfoScriptObjectAble* openMapAfter(const std::string& levelScene);
/// Plays `sound` (an effect name).
void play(const char* sound);
/// Leaves for `scene` through the loading scene: stores it as the current level, clears the
/// in-menu flag and loads "Loading" in the background.
void goThroughLoading(const std::string& scene);

} // namespace wr::maps
