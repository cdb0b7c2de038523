#pragma once
// Catalogue records name their pictures "sprites/<path>"; UI images name them "<path>".
#include <string>
#include <string_view>

namespace wr {

/// A record's sprite path as a UI image names it.
inline std::string uiSprite(const std::string& recordSprite) {
    constexpr std::string_view kPrefix = "sprites/";
    if (recordSprite.compare(0, kPrefix.size(), kPrefix) == 0)
        return recordSprite.substr(kPrefix.size());
    return recordSprite;
}

} // namespace wr
