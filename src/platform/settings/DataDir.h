#pragma once
// The one resolver of the folders the game keeps its files in, by the XDG base directory rules:
// data (settings, replays, clips, screenshots, analytics), config (the player's gamepad
// mappings) and state. A relative or empty $XDG_*_HOME is ignored, as those rules say, so every
// file lands in the same place whatever the working folder.
#include <filesystem>
#include <string_view>

namespace wr {

/// The kinds of per-user folder.
enum class UserFolder {
    Data,   ///< $XDG_DATA_HOME, default ~/.local/share
    Config, ///< $XDG_CONFIG_HOME, default ~/.config
    State,  ///< $XDG_STATE_HOME, default ~/.local/state
};

/// The game's folder of `kind`: $XDG_<KIND>_HOME/wreckride when that variable holds an absolute
/// path, else the default under the home folder. Empty when no home is known either.
std::filesystem::path userFolder(UserFolder kind);

/// `overrideDir` when not empty (the --data-dir option); else userFolder(UserFolder::Data).
std::filesystem::path dataDirectory(std::string_view overrideDir);

/// The settings file inside `dataDir`, the folder created when missing (an error line when that
/// fails; the path is returned all the same). Empty when `dataDir` is empty.
std::filesystem::path settingsFileIn(const std::filesystem::path& dataDir);

} // namespace wr
