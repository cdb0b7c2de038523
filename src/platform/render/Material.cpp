/*
 * Keeps one material per name in a map, so users asking for the same name share one object and its
 * colour. The first request reads the colour from the material's file, and the result is stored
 * even when that fails, so the file is not read again until clearAll().
 */
#include "platform/render/Material.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Reflect.h"

#include <map>

namespace wr {
namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> r;
    return r;
}

Color colorFromFile(const std::string& name) {
    Engine* e = Engine::currentIfAny();
    if (!e) return {};
    std::string rel = "materials/" + name;
    // A missing file is normal and stays silent; one that exists but cannot be used is logged.
    if (!e->resources().exists(rel)) return {};
    std::string err;
    const Json* doc = e->resources().json(rel, &err);
    if (!doc) {
        logError(err);
        return {};
    }
    std::string file = e->resources().pathOf(rel).string();
    if (!doc->is_object() || !doc->contains("color")) {
        logError(file + ": color: missing");
        return {};
    }
    Color c;
    if (auto what = readColor((*doc)["color"], c); !what.empty()) {
        logError(file + ": color: " + what);
        return {};
    }
    return c;
}

} // namespace

std::shared_ptr<Material> Material::shared(const std::string& name) {
    auto& r = registry();
    if (auto it = r.find(name); it != r.end()) return it->second;
    auto m = std::make_shared<Material>(name, colorFromFile(name));
    r.emplace(name, m);
    return m;
}

void Material::clearAll() {
    // Holders of a shared_ptr keep their old material alive.
    registry().clear();
}

} // namespace wr
