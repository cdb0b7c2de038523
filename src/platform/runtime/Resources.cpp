#include "platform/runtime/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace wr {

Resources::Resources() {
    const char* env = std::getenv("WR_RESOURCES");
    root_ = env && *env ? std::filesystem::path(env) : std::filesystem::path(WR_RESOURCES_DIR);
}

std::filesystem::path Resources::pathOf(std::string_view relative) const {
    std::filesystem::path p = root_ / std::filesystem::path(relative);
    if (!p.has_extension()) p += ".json";
    return p;
}

nlohmann::json Resources::parseJson(std::istream& in, std::string& error) {
    try {
        return nlohmann::json::parse(in, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

bool Resources::exists(std::string_view relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(relative), ec);
}

const nlohmann::json* Resources::json(std::string_view relative, std::string* error) {
    auto it = cache_.find(relative);
    if (it != cache_.end()) return &it->second;
    // Resource paths never leave the resource root.
    std::string rel(relative);
    if (rel.find("..") != std::string::npos || (!rel.empty() && rel[0] == '/')) {
        if (error) *error = "invalid resource path \"" + rel + "\"";
        return nullptr;
    }
    auto path = pathOf(relative);
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "missing resource \"" + rel + "\" (" + path.string() + ")";
        return nullptr;
    }
    std::string why;
    auto doc = parseJson(in, why);
    if (doc.is_discarded()) {
        if (error) *error = path.string() + ": not valid JSON: " + why;
        return nullptr;
    }
    return &cache_.emplace(rel, std::move(doc)).first->second;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    std::vector<std::string> out;
    std::error_code ec;
    auto dir = root_ / std::filesystem::path(folder);
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        out.push_back(std::string(folder) + "/" + e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace wr
