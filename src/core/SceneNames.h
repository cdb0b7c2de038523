#pragma once
// The scenes the game moves between by name, and where the levels sit in the build list.

namespace wr::scenes {

inline constexpr const char* kMenu = "MainGamePlay";
inline constexpr const char* kSelectMap = "SelectMap";
inline constexpr const char* kLoading = "Loading";
/// A level's scene is this prefix and its map number ("LV5").
inline constexpr const char* kLevelPrefix = "LV";
/// A custom level's scene is this prefix and its level file's hash ("LVcustom-0123abcd...").
inline constexpr const char* kCustomLevelPrefix = "LVcustom-";
/// A level's scene sits at build index map number + this.
inline constexpr int kFirstLevelBuildIndex = 2;

} // namespace wr::scenes
