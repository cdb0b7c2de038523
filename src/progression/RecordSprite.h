#pragma once
// Records name their pictures by resource path ("sprites/ui/daily/coins_1"); images take the
// path inside the sprites folder.
#include <string>
#include <string_view>

namespace wr {

/// `resourcePath` without its leading "sprites/".
inline std::string recordSprite(std::string_view resourcePath) {
    constexpr std::string_view kFolder = "sprites/";
    if (resourcePath.substr(0, kFolder.size()) == kFolder)
        resourcePath.remove_prefix(kFolder.size());
    return std::string(resourcePath);
}

} // namespace wr
