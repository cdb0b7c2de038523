#pragma once
// What every catalogue record knows about the data file it was loaded from.
#include <string>

namespace wr {

struct CatalogueAsset {
    /// Resource path of the record's data file, e.g. "Car/Carinfo/01_Standart".
    std::string assetPath;
    /// The file's name without its folder ("01_Standart"): the record's object name.
    std::string assetName() const {
        auto slash = assetPath.rfind('/');
        return slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
    }
};

} // namespace wr
