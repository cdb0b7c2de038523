#include "platform/render/SortingLayers.h"

#include "platform/runtime/Log.h"

#include <string>

namespace wr {

int SortingLayers::resolve(std::string_view name, std::string_view owner) {
    int i = indexOf(name);
    if (i >= 0) return i;
    std::string known;
    for (auto n : names)
        known += (known.empty() ? "" : ", ") + std::string(n);
    logError(std::string(owner) + ": unknown sorting layer \"" + std::string(name) +
             "\" (known: " + known + "); drawing on \"Default\"");
    return kDefault;
}

} // namespace wr
