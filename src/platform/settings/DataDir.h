#pragma once
// The folder where the game keeps what it writes (settings, screenshots).
#include <filesystem>
#include <string_view>

namespace wr {

/// `overrideDir` when not empty (the --data-dir option); else $XDG_DATA_HOME/wreckride, or
/// ~/.local/share/wreckride when that variable is unset or empty. Empty when no home is known.
std::filesystem::path dataDirectory(std::string_view overrideDir);

/// The settings file inside `dataDir`, the folder created when missing (an error line when that
/// fails; the path is returned all the same). Empty when `dataDir` is empty.
std::filesystem::path settingsFileIn(const std::filesystem::path& dataDir);

} // namespace wr
