/*
 * Keeps the registry of component types and turns JSON into numbers, vectors, colours and object
 * references. The value readers return an error text, empty on success, and build on one another.
 * References are read in two steps: the codec queues an assignment in the LoadContext, and running
 * that queue once the objects exist resolves the target and sets the field. saveObjectRef() writes
 * the forms that resolveSaved() reads.
 */
#include "platform/runtime/Reflect.h"

#include "platform/runtime/GameObject.h"

#include <cmath>
#include <cstdio>

namespace wr {
namespace {

/// Doubles at or above 2^63 do not fit a long long.
constexpr double kCastLimit = 9.2e18;

std::string number(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

} // namespace

void LoadContext::fail(std::string_view field, std::string_view what) {
    // A bad field gives a line like "a.json: Root/Door: Mover.speed: expected a number"; the
    // component part is left out when no component is set.
    std::string line =
        file + ": " + (objectPath.empty() ? std::string("(root)") : objectPath) + ": ";
    if (!component.empty()) line += component + ".";
    line += std::string(field) + ": " + std::string(what);
    errors.push_back(std::move(line));
}

TypeRegistry& TypeRegistry::get() {
    // Components register from static initialisers in their own source files; a local static
    // exists from the first call, whatever order those run in.
    static TypeRegistry r;
    return r;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::add(TypeInfo info) {
    // The heap allocation gives the entry a fixed address, which byType_ stores and
    // registerComponent() uses to add fields after this returns.
    auto p = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo& ref = *p;
    byType_[ref.type] = &ref;
    byName_[ref.name] = std::move(p);
    return ref;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : byName_)
        out.push_back(n);
    return out;
}

std::string readNumber(const Json& j, double& out) {
    if (!j.is_number()) return "expected a number";
    out = j.get<double>();
    return {};
}

// Infinity and NaN skip the limit check because copies of live objects may hold them. On an error
// out is left unchanged.
std::string readFloat(const Json& j, float& out, double limit) {
    double d = 0;
    if (auto e = readNumber(j, d); !e.empty()) return e;
    if (std::isfinite(d) && std::fabs(d) > limit)
        return number(d) + " is out of range (-" + number(limit) + " to " + number(limit) + ")";
    out = static_cast<float>(d);
    return {};
}

std::string readWhole(const Json& j, long long& out, long long lo, long long hi) {
    std::string range = " (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    // Must come before the signed read: 18446744073709551615 would turn into -1 there and could
    // pass the range check. The cast of hi needs hi to be 0 or more.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi))
        return std::to_string(j.get<unsigned long long>()) + " is out of range" + range;
    if (j.is_number_integer()) {
        long long n = j.get<long long>();
        if (n < lo || n > hi) return std::to_string(n) + " is out of range" + range;
        out = n;
        return {};
    }
    double d = 0;
    if (auto e = readNumber(j, d); !e.empty()) return e;
    // 3.0 is accepted as 3 and 3.5 is refused. NaN differs from itself and so fails here too;
    // infinity passes and is caught by the range check.
    if (d != std::trunc(d)) return "expected a whole number";
    // Compared as doubles before any cast: a cast of an out-of-range double is undefined.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi) || std::fabs(d) >= kCastLimit)
        return number(d) + " is out of range" + range;
    out = static_cast<long long>(d);
    return {};
}

std::string readVec(const Json& j, float* out, int minCount, int maxCount, double limit) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount ||
        static_cast<int>(j.size()) > maxCount)
        return "expected a list of " + std::to_string(minCount) +
               (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
    // out needs room for maxCount floats, and entries past the end of the list keep their old
    // value. An error leaves the items before it already written, so a caller that needs all or
    // nothing reads into a local array first.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected a list of numbers";
        if (auto e = readFloat(j[i], out[i], limit); !e.empty())
            return "item " + std::to_string(i) + ": " + e;
    }
    return {};
}

std::string readColor(const Json& j, Color& out) {
    if (j.is_string()) {
        auto s = j.get<std::string>();
        unsigned v = 0;
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            std::sscanf(s.c_str() + 1, "%x", &v) == 1) {
            out = Color::hex(v, s.size() == 9);
            return {};
        }
        return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    }
    // Preset to 1 so that a list of three numbers gives an opaque colour.
    float f[4] = {1, 1, 1, 1};
    if (auto e = readVec(j, f, 3, 4); !e.empty())
        return "expected a colour [r, g, b, a] or \"#RRGGBB\"";
    out = {f[0], f[1], f[2], f[3]};
    return {};
}

// Returns the object, or null with err set. A string is a path for ctx.resolve; an object {"live":
// n} is an index into ctx.live.
GameObject* resolveSaved(const Json& j, LoadContext& ctx, std::string& err) {
    if (j.is_string()) {
        auto p = j.get<std::string>();
        GameObject* o = ctx.resolve ? ctx.resolve(p) : nullptr;
        if (!o) err = "no object at path \"" + p + "\"";
        return o;
    }
    if (j.is_object() && j.contains("live") && j["live"].is_number_integer()) {
        // A copy that points outside the copied tree: the loader keeps the targets.
        size_t i = j["live"].get<size_t>();
        // A negative index becomes a huge size_t and fails the bound check. The list holds weak
        // references, so a destroyed target also ends in the error below.
        if (i < ctx.live.size() && ctx.live[i]) return ctx.live[i].get();
        err = "reference to an object outside the copy that no longer exists";
        return nullptr;
    }
    err = "expected an object path";
    return nullptr;
}

Json saveObjectRef(const GameObject* target, const SaveContext& ctx) {
    if (!target) return nullptr;
    // Inside the copied tree: a path relative to its root.
    std::vector<std::string> parts;
    // Climbs from the target and collects names until it meets the root, then joins them in
    // reverse: for Gun under Hull under the root, parts is Gun, Hull and the path "Hull/Gun". The
    // root itself is not named and is written as ".".
    for (const GameObject* o = target; o; o = o->parent()) {
        if (o == ctx.root) {
            std::string path;
            for (auto it = parts.rbegin(); it != parts.rend(); ++it)
                path += (path.empty() ? "" : "/") + *it;
            return path.empty() ? std::string(".") : path;
        }
        parts.push_back(o->name());
    }
    if (!ctx.outside) return nullptr;
    // The index written is the position in this list, so the reader's ctx.live must hold the same
    // targets in the same order.
    ctx.outside->push_back(const_cast<GameObject*>(target));
    return Json{{"live", ctx.outside->size() - 1}};
}

std::string FieldCodec<Ref<GameObject>>::read(Ref<GameObject>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return {};
    }
    if (!j.is_string() && !j.is_object()) return "expected an object path";
    // The queued step writes through this address and uses ctx by reference, so the field must not
    // move and ctx must outlive the queue. The object path is copied because ctx.objectPath may
    // have changed by then.
    Ref<GameObject>* slot = &v;
    Json saved = j;
    std::string where = ctx.objectPath;
    ctx.deferred.push_back([slot, saved, &ctx, where]() {
        std::string err;
        GameObject* o = resolveSaved(saved, ctx, err);
        // A target that cannot be resolved adds an error and leaves the field as it was.
        if (!o)
            ctx.errors.push_back(ctx.file + ": " + where + ": " + err);
        else
            slot->reset(o);
    });
    return {};
}

} // namespace wr
