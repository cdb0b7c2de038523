#pragma once
// A template object ("prefab"): a JSON object tree under resources/, copied at run time.
#include <string>

namespace wr {

struct Template {
    std::string path; ///< resource path without extension, e.g. "Effects/Blood"
    bool empty() const { return path.empty(); }
    bool operator==(const Template&) const = default;
};

} // namespace wr
