/*
 * Turns JSON documents into trees of game objects, and live trees back into JSON. Scene, template
 * and copy builds each prepare a LoadContext with a path resolver, then share one recursive
 * builder that applies an object's own keys, then its components, then its children. Work queued
 * in the context's deferred list runs once the tree exists, when the resolver has root pointers to
 * search. Errors pile up in the context instead of stopping at the first, and a build that
 * recorded one hands back no objects. Built objects keep their loading flag until endLoading
 * clears it.
 */
#include "platform/runtime/SceneLoader.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Layers.h"

#include <set>

namespace wr {
namespace {

// Counts template links, not children. The document itself has depth 0 and the test is `depth >
// 16`, so objects at depths 0 to 16 may name a template and one at depth 17 may not. This also
// ends a template that names itself.
constexpr int kMaxTemplateDepth = 16;
/// Objects nested deeper than this (children and templates together) are refused: deeper
/// trees only come from broken or hostile files, and each level costs stack.
constexpr int kMaxNesting = 256;
constexpr long long kLastLayer = 31;
/// Positions within 1000 km and scales within a thousandfold keep physics sums in float range.
constexpr double kMaxPosition = kMaxContentMagnitude;
constexpr double kMaxScale = 1e3;

/// A position or scale of two or three numbers, each within [-limit, limit].
std::string readVec3(const Json& j, Vec3& out, double limit) {
    // The third number stays 0 when the JSON gives two, so a position [3, 4] becomes (3, 4, 0).
    // `out` is left alone on an error.
    float f[3] = {0, 0, 0};
    auto e = readVec(j, f, 2, 3, limit);
    if (e.empty()) out = {f[0], f[1], f[2]};
    return e;
}

// "components", "children" and "template" are listed so that they pass the unknown-key check, but
// buildObject handles them. "comment" is accepted and ignored.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name",  "tag",        "layer",    "active",   "position", "rotation",
    "scale", "components", "children", "template", "comment"};

// The part before the first slash picks a root and the rest is searched below it: "Car/Wheel"
// finds the root "Car", then asks it for "Wheel". With duplicate root names the first one decides,
// even when the rest of the path is not found under it.
GameObject* findInRoots(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto* r : roots)
        if (r->name() == first)
            return slash == std::string_view::npos ? r : r->findChild(path.substr(slash + 1));
    return nullptr;
}

/// Counts one level of object nesting for as long as it lives.
class NestingLevel {
  public:
    // Tied to scope so that the early returns of buildObject give their level back too.
    explicit NestingLevel(int& n) : n_(n) { ++n_; }
    ~NestingLevel() { --n_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

  private:
    int& n_;
};

} // namespace

void endLoading(GameObject& root) {
    std::vector<GameObject*> all;
    root.collectTree(all);
    for (auto* o : all)
        o->loading_ = false;
}

void SceneLoader::applyObjectKeys(GameObject& obj, const Json& j, LoadContext& ctx,
                                  bool fromTemplate) {
    // An unknown key is recorded and reading goes on, so one load can report several mistakes.
    for (auto& [key, value] : j.items())
        if (!kObjectKeys.count(key)) ctx.fail(key, "unknown object key");
    // A missing key leaves the object as it is. That is what lets an entry placed over a template
    // override just the values it names.
    auto str = [&](const char* key, auto setter) {
        if (!j.contains(key)) return;
        if (!j[key].is_string())
            ctx.fail(key, "expected a string");
        else
            setter(j[key].get<std::string>());
    };
    str("name", [&](std::string v) { obj.setName(std::move(v)); });
    str("tag", [&](std::string v) { obj.setTag(std::move(v)); });
    if (j.contains("layer")) {
        auto& l = j["layer"];
        // A JSON value that is neither an integer nor a string, such as 2.5 or true, leaves -1
        // here and is reported by the range check below.
        long long layer = -1;
        if (l.is_number_integer())
            (void)readWhole(l, layer, 0, kLastLayer);
        else if (l.is_string())
            layer = Layers::nameToLayer(l.get<std::string>());
        if (layer < 0 || layer > kLastLayer)
            ctx.fail("layer", "expected a layer number 0-31 or a layer name");
        else
            obj.layer_ = static_cast<int>(layer);
    }
    if (j.contains("active")) {
        bool a = true;
        if (auto e = FieldCodec<bool>::read(a, j["active"], ctx); !e.empty()) ctx.fail("active", e);
        obj.active_ = a;
        // active_ is written directly, so the engine has to be told of the change here.
        obj.engine().hierarchyChanged();
    }
    Vec3 v;
    if (j.contains("position")) {
        if (auto e = readVec3(j["position"], v, kMaxPosition); !e.empty())
            ctx.fail("position", e);
        else
            obj.transform().setLocalPosition(v);
    }
    if (j.contains("rotation")) {
        Quat q;
        if (auto e = FieldCodec<Quat>::read(q, j["rotation"], ctx); !e.empty())
            ctx.fail("rotation", e);
        else
            obj.transform().setLocalRotation(q);
    }
    if (j.contains("scale")) {
        float s = 0;
        // A single number scales x and y and keeps z at 1: 2 becomes (2, 2, 1).
        if (j["scale"].is_number()) {
            if (auto e = readFloat(j["scale"], s, kMaxScale); !e.empty())
                ctx.fail("scale", e);
            else
                obj.transform().setLocalScale({s, s, 1});
        } else if (auto e = readVec3(j["scale"], v, kMaxScale); !e.empty()) {
            ctx.fail("scale", e);
        } else {
            // readVec3 fills a missing z with 0, which would flatten the object, so [2, 3] is
            // turned into (2, 3, 1).
            if (j["scale"].size() == 2) v.z = 1;
            obj.transform().setLocalScale(v);
        }
    }
    (void)fromTemplate;
}

namespace {
// Resolves reference paths inside the tree `root` will point to once it is built ("." is the
// root itself); nothing resolves before then.
std::function<GameObject*(std::string_view)> resolverIn(GameObject*& root) {
    // The lambda refers to the caller's own pointer variable, which is filled in after the build.
    // That variable must therefore outlive the deferred calls that use the resolver.
    return [&root](std::string_view p) -> GameObject* {
        if (!root) return nullptr;
        return p == "." || p.empty() ? root : root->findChild(p);
    };
}
} // namespace

namespace {
// The only component of type `info` on `obj`, or nullptr when it has none or several.
Component* onlyComponentOf(GameObject& obj, const TypeInfo* info) {
    Component* found = nullptr;
    for (auto& c : obj.components()) {
        if (c->typeInfo() != info) continue;
        // A second match makes the choice ambiguous, so readComponent then attaches a new
        // component instead of changing one of the two.
        if (found) return nullptr;
        found = c.get();
    }
    return found;
}
} // namespace

void SceneLoader::readComponent(GameObject& obj, const Json& j, LoadContext& ctx,
                                bool overTemplate) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        // This entry has no usable type name, so the context must not still carry an earlier one
        // when the error is recorded.
        ctx.component.clear();
        ctx.fail("components", "each component needs a \"type\" name");
        return;
    }
    std::string type = j["type"].get<std::string>();
    ctx.component = type;
    const TypeInfo* info = TypeRegistry::get().find(type);
    if (!info) {
        ctx.fail("type", "unknown component");
        return;
    }
    Component* existing = overTemplate ? onlyComponentOf(obj, info) : nullptr;
    if (!existing) {
        auto c = info->create();
        // save() finds the component's name and fields through this link, and onlyComponentOf()
        // matches on it.
        c->type_ = info;
        existing = &obj.attach(std::move(c), false);
    }
    Component& ref = *existing;
    // Fields the JSON does not mention keep what they have: the value from creation, or the
    // template's value when an existing component is being overridden. The reserved keys are
    // tested before the field lookup, so they cannot address a registered field.
    for (auto& [key, value] : j.items()) {
        if (key == "type" || key == "comment") continue;
        if (key == "enabled") {
            bool en = true;
            if (auto e = FieldCodec<bool>::read(en, value, ctx); !e.empty()) ctx.fail(key, e);
            ref.enabled_ = en;
            continue;
        }
        const FieldInfo* f = info->field(key);
        if (!f) {
            ctx.fail(key, "unknown field");
            continue;
        }
        if (auto e = f->read(&ref, value, ctx); !e.empty()) ctx.fail(key, e);
    }
    ctx.component.clear();
}

std::unique_ptr<GameObject> SceneLoader::buildObject(const Json& j, LoadContext& ctx,
                                                     const std::string& path, int depth) {
    // The context is shared by the whole recursion, so every way out of this method must put the
    // caller's path back, or later errors would name the wrong object.
    std::string savedPath = ctx.objectPath;
    ctx.objectPath = path;
    std::unique_ptr<GameObject> obj;
    if (!j.is_object()) {
        ctx.fail("object", "expected an object");
        ctx.objectPath = savedPath;
        return nullptr;
    }
    // The level is counted before the test, so 256 nested objects pass and the next one is
    // refused. The counter is a member because it must run on through nested templates, which get
    // a context of their own.
    NestingLevel level(nesting_);
    if (nesting_ > kMaxNesting) {
        ctx.fail("children", "objects nest deeper than " + std::to_string(kMaxNesting) + " levels");
        ctx.objectPath = savedPath;
        return nullptr;
    }
    const bool fromTemplate = j.contains("template");
    if (fromTemplate) {
        // A nested template: built in its own scope, then this entry's keys apply on top.
        if (!j["template"].is_string() || depth > kMaxTemplateDepth) {
            ctx.fail("template", depth > kMaxTemplateDepth ? "templates nest too deep"
                                                           : "expected a template path");
            ctx.objectPath = savedPath;
            return nullptr;
        }
        std::string tpath = j["template"].get<std::string>();
        std::string err;
        const Json* tdoc = engine_.resources().json(tpath, &err);
        if (!tdoc) {
            ctx.fail("template", err);
            ctx.objectPath = savedPath;
            return nullptr;
        }
        // The template gets its own context so that its references resolve against its own root
        // and its errors carry its own file name.
        LoadContext inner;
        inner.file = tpath;
        GameObject* innerRoot = nullptr;
        inner.resolve = resolverIn(innerRoot);
        obj = buildObject(*tdoc, inner, "", depth + 1);
        innerRoot = obj.get();
        // The template's references are settled before this entry's keys and children are applied,
        // so a new name or an added child cannot change what they find.
        for (auto& d : inner.deferred)
            d();
        // Passing the inner errors on makes the outer finish() fail too, so a broken template also
        // rejects whatever uses it.
        for (auto& e : inner.errors)
            ctx.errors.push_back(e);
        if (!obj) {
            ctx.objectPath = savedPath;
            return nullptr;
        }
        applyObjectKeys(*obj, j, ctx, true);
    } else {
        obj = std::make_unique<GameObject>(engine_, "GameObject");
        obj->loading_ = true;
        applyObjectKeys(*obj, j, ctx, false);
    }
    obj->loading_ = true;
    std::string myPath = path.empty() ? obj->name() : path;
    // A tree built with an empty path shows its root as ".", and its children start from their
    // bare names: "Wheel", then "Wheel/Hub". Scene roots pass their name, which gives "Car/Wheel".
    ctx.objectPath = path.empty() ? std::string(".") : path;
    // Components are read before the children exist, which is one reason references have to wait
    // for the deferred calls.
    if (j.contains("components")) {
        if (!j["components"].is_array())
            ctx.fail("components", "expected a list");
        else
            for (auto& cj : j["components"])
                readComponent(*obj, cj, ctx, fromTemplate);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            ctx.fail("children", "expected a list");
        } else {
            for (auto& chj : j["children"]) {
                std::string name =
                    chj.is_object() && chj.contains("name") && chj["name"].is_string()
                        ? chj["name"].get<std::string>()
                        : "GameObject";
                // `depth` is passed on unchanged because a child is not a template link; plain
                // nesting is limited by nesting_. A refused child returns null and is skipped, so
                // its siblings are still checked.
                auto child = buildObject(chj, ctx, path.empty() ? name : path + "/" + name, depth);
                if (child) {
                    child->parent_ = obj.get();
                    obj->engine().hierarchyChanged();
                    obj->children_.push_back(std::move(child));
                }
            }
        }
    }
    ctx.objectPath = savedPath;
    return obj;
}

// Runs the deferred calls first because they can still add errors, and only then copies the errors
// out. The result depends on this context alone, not on what `errors` held before. A deferred call
// must not add to the list while it is being walked.
bool SceneLoader::finish(LoadContext& ctx, std::vector<std::string>& errors) {
    for (auto& d : ctx.deferred)
        d();
    ctx.deferred.clear();
    errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
    return ctx.errors.empty();
}

bool SceneLoader::buildScene(const Json& doc, const std::string& file,
                             std::vector<std::unique_ptr<GameObject>>& roots,
                             std::vector<std::string>& errors) {
    LoadContext ctx;
    ctx.file = file;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        errors.push_back(file + ": expected {\"objects\": [...]}");
        return false;
    }
    // These errors bypass the context and go straight to the caller's list, which is why the final
    // result also tests `errors`. The caller must pass that list in empty, or the scene is
    // rejected.
    for (auto& [key, value] : doc.items())
        if (key != "objects" && key != "name" && key != "comment")
            errors.push_back(file + ": unknown scene key \"" + key + "\"");
    std::vector<GameObject*> rootPtrs;
    // The resolver sees rootPtrs by reference and is used after the loop, so an object can refer
    // to a root that comes later in the file.
    ctx.resolve = [&](std::string_view p) { return findInRoots(rootPtrs, p); };
    for (auto& oj : doc["objects"]) {
        std::string name = oj.is_object() && oj.contains("name") && oj["name"].is_string()
                               ? oj["name"].get<std::string>()
                               : "GameObject";
        auto obj = buildObject(oj, ctx, name, 0);
        if (obj) {
            rootPtrs.push_back(obj.get());
            roots.push_back(std::move(obj));
        }
    }
    bool ok = finish(ctx, errors) && errors.empty();
    // Destroys what was built, along with anything the caller already had in `roots`.
    if (!ok) roots.clear();
    return ok;
}

std::unique_ptr<GameObject> SceneLoader::buildTemplate(const Json& doc, const std::string& file,
                                                       std::vector<std::string>& errors) {
    LoadContext ctx;
    ctx.file = file;
    GameObject* root = nullptr;
    ctx.resolve = resolverIn(root);
    auto obj = buildObject(doc, ctx, "", 0);
    // Must be set before finish(), whose deferred calls look up paths through it.
    root = obj.get();
    if (!finish(ctx, errors)) return nullptr;
    return obj;
}

Json SceneLoader::save(const GameObject& root, std::vector<GameObject*>& outside) {
    // Field writers receive the tree's root and the `outside` list, which buildCopy later hands to
    // its load context in the same order.
    SaveContext sctx{&root, &outside};
    std::function<Json(const GameObject&)> saveObj = [&](const GameObject& o) {
        Json j;
        j["name"] = o.name();
        j["tag"] = o.tag();
        j["layer"] = o.layer();
        j["active"] = o.activeSelf();
        auto& t = o.transform();
        j["position"] = FieldCodec<Vec3>::write(t.localPosition(), sctx);
        j["rotation"] = FieldCodec<Quat>::write(t.localRotation(), sctx);
        j["scale"] = FieldCodec<Vec3>::write(t.localScale(), sctx);
        Json comps = Json::array();
        for (auto& c : o.components()) {
            const TypeInfo* info = c->typeInfo();
            // A component without type information has no name to be stored under, so it is left
            // out, and a copy will lack it.
            if (!info) continue;
            Json cj;
            cj["type"] = info->name;
            cj["enabled"] = c->enabled();
            for (auto& f : info->fields)
                cj[f.name] = f.write(c.get(), sctx);
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
        Json kids = Json::array();
        // Children already marked for destruction are not saved. The root itself is not tested.
        for (auto& ch : o.children())
            if (!ch->destroyRequested()) kids.push_back(saveObj(*ch));
        j["children"] = std::move(kids);
        return j;
    };
    return saveObj(root);
}

// Copies by saving to JSON and building from it, so a copy holds just what save() writes and must
// pass the same checks as a file. A live object scaled to 2000, for example, exceeds kMaxScale and
// cannot be copied.
std::unique_ptr<GameObject> SceneLoader::buildCopy(const GameObject& original,
                                                   std::vector<std::string>& errors) {
    std::vector<GameObject*> outside;
    Json doc = save(original, outside);
    LoadContext ctx;
    ctx.file = "copy of " + original.path();
    for (auto* o : outside)
        ctx.live.emplace_back(o);
    GameObject* root = nullptr;
    ctx.resolve = resolverIn(root);
    auto obj = buildObject(doc, ctx, "", 0);
    root = obj.get();
    if (!finish(ctx, errors)) return nullptr;
    return obj;
}

} // namespace wr
