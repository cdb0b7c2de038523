#pragma once
// Field and operation registration: each component type names its fields as the data files
// name them, so scenes and templates set them and clones copy them.
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace wr {

class GameObject;
using Json = nlohmann::json;

/// State of one file load: where we are (for messages) and references still to resolve.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    /// Resolves an object path of the file being loaded ("." is the file's root object).
    std::function<GameObject*(std::string_view)> resolve;
    /// Reference assignments run once every object of the file exists.
    std::vector<std::function<void()>> deferred;
    /// Targets outside a copied tree, referenced as {"live": n}.
    std::vector<Ref<GameObject>> live;
    std::vector<std::string> errors;
    /// Adds "file: object path: component.field: what" to the errors.
    void fail(std::string_view field, std::string_view what);
};

/// State of writing an object tree out (for copies of live objects).
struct SaveContext {
    const GameObject* root = nullptr;
    /// Targets outside the copied tree, referenced by index as {"live": n}.
    std::vector<GameObject*>* outside = nullptr;
};

/// Converts a field type from and to JSON. Returns an error text, empty on success.
template <class T, class = void> struct FieldCodec;

/// Names for an enumeration, so files may write the name instead of the number.
template <class E> struct EnumNames { static constexpr std::array<const char*, 0> names{}; };

#define WR_ENUM_NAMES(E, ...)                                                                      \
    template <> struct wr::EnumNames<E> { static constexpr std::array names{__VA_ARGS__}; }

struct FieldInfo {
    std::string name;
    std::function<std::string(void* owner, const Json&, LoadContext&)> read;
    std::function<Json(const void* owner, const SaveContext&)> write;
};

/// Fields of a plain struct used as a field value (e.g. a parameter record).
template <class S> class StructFields {
  public:
    template <class F, class C> StructFields& field(const char* name, F C::*member) {
        fields_.push_back(makeField<F>(
            name, [member](void* o) -> void* { return &(static_cast<S*>(o)->*member); }));
        return *this;
    }
    const std::vector<FieldInfo>& fields() const { return fields_; }

    template <class F>
    static FieldInfo makeField(const char* name, std::function<void*(void*)> at) {
        FieldInfo fi;
        fi.name = name;
        fi.read = [at](void* o, const Json& j, LoadContext& ctx) {
            return FieldCodec<F>::read(*static_cast<F*>(at(o)), j, ctx);
        };
        fi.write = [at](const void* o, const SaveContext& ctx) {
            return FieldCodec<F>::write(*static_cast<const F*>(at(const_cast<void*>(o))), ctx);
        };
        return fi;
    }

  private:
    std::vector<FieldInfo> fields_;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> operations;
    /// Operations taking one value (bool, number or text), called by name with a JSON value
    /// (button arguments, slider and toggle values). Returns an error text, empty on success.
    std::map<std::string, std::function<std::string(Component&, const Json&)>, std::less<>>
        valueOperations;
    const FieldInfo* field(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

/// Every registered component type, by name and by C++ type.
class TypeRegistry {
  public:
    static TypeRegistry& get();
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    TypeInfo& add(TypeInfo info);
    std::vector<std::string> names() const;

  private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

/// Handed to `T::reflect` to declare fields and operations.
template <class T> class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    /// A public field, set from files under `name`.
    template <class F, class C> TypeBuilder& field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(
            StructFields<T>::template makeField<F>(name, [member](void* o) -> void* {
                return &(static_cast<T*>(static_cast<Component*>(o))->*member);
            }));
        return *this;
    }
    /// An operation callable by name (delayed calls, UI click handlers in files).
    template <class C> TypeBuilder& op(const char* name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.operations[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

    /// An operation taking one value (bool, int, float or std::string), callable by name with
    /// a JSON value of that type.
    template <class C, class A> TypeBuilder& op(const char* name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using V = std::remove_cvref_t<A>;
        info_.valueOperations[name] = [fn](Component& c, const Json& j) -> std::string {
            V value{};
            LoadContext ctx;
            if (auto e = FieldCodec<V>::read(value, j, ctx); !e.empty()) return e;
            (static_cast<T&>(c).*fn)(value);
            return {};
        };
        return *this;
    }

  private:
    TypeInfo& info_;
};

template <class T> struct HasReflect {
    template <class U>
    static auto test(int)
        -> decltype(U::reflect(std::declval<TypeBuilder<U>&>()), std::true_type{});
    template <class U> static std::false_type test(...);
    static constexpr bool value = decltype(test<T>(0))::value;
};

/// Registers component type T under `name`; T may declare `static void reflect(TypeBuilder<T>&)`.
template <class T> bool registerComponent(const char* name) {
    TypeInfo info;
    info.name = name;
    info.type = typeid(T);
    info.create = []() -> std::unique_ptr<Component> { return makeComponent<T>(); };
    TypeInfo& stored = TypeRegistry::get().add(std::move(info));
    if constexpr (HasReflect<T>::value) {
        TypeBuilder<T> b(stored);
        T::reflect(b);
    }
    return true;
}

#define WR_CONCAT_(a, b) a##b
#define WR_CONCAT(a, b) WR_CONCAT_(a, b)
/// Put in the component's .cpp file (at namespace scope) to make it loadable by name.
#define WR_REGISTER_COMPONENT(T)                                                                   \
    [[maybe_unused]] static const bool WR_CONCAT(wr_registered_, __LINE__) =                       \
        ::wr::registerComponent<T>(#T)

// ---------------------------------------------------------------- codecs

/// Largest magnitude of any number a content file may give a float field: far above every
/// sane size or speed, far below what overflows the physics' float sums.
constexpr double kMaxContentMagnitude = 1e6;

/// A JSON number. (Text cannot hold infinity or NaN; copies of live objects may, where a
/// field uses them to mean "none".)
std::string readNumber(const Json& j, double& out);
/// A number within [-limit, limit], as float (an infinity or NaN from a copy is kept).
std::string readFloat(const Json& j, float& out, double limit = kMaxContentMagnitude);
/// A whole JSON number within [lo, hi] (no rounding, no wrap-around).
std::string readWhole(const Json& j, long long& out, long long lo, long long hi);
/// A list of `minCount` to `maxCount` numbers, each within [-limit, limit].
std::string readVec(const Json& j, float* out, int minCount, int maxCount,
                    double limit = kMaxContentMagnitude);
std::string readColor(const Json& j, Color& out);
GameObject* resolveSaved(const Json& j, LoadContext& ctx, std::string& err);
Json saveObjectRef(const GameObject* target, const SaveContext& ctx);

template <> struct FieldCodec<bool> {
    static std::string read(bool& v, const Json& j, LoadContext&) {
        long long n = 0;
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer() && readWhole(j, n, 0, 1).empty())
            v = n == 1;
        else
            return "expected true or false";
        return {};
    }
    static Json write(const bool& v, const SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string read(T& v, const Json& j, LoadContext&) {
        if constexpr (std::is_integral_v<T>) {
            static_assert(sizeof(T) < sizeof(long long) || std::is_signed_v<T>);
            long long n = 0;
            if (auto e = readWhole(j, n, std::numeric_limits<T>::min(),
                                   static_cast<long long>(std::numeric_limits<T>::max()));
                !e.empty())
                return e;
            v = static_cast<T>(n);
        } else {
            float f = 0;
            if (auto e = readFloat(j, f); !e.empty()) return e;
            v = static_cast<T>(f);
        }
        return {};
    }
    static Json write(const T& v, const SaveContext&) { return v; }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string read(E& v, const Json& j, LoadContext&) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            long long n = 0;
            long long hi = names.empty() ? std::numeric_limits<int>::max()
                                         : static_cast<long long>(names.size()) - 1;
            if (!readWhole(j, n, 0, hi).empty())
                return "unknown value " + j.dump() + " (expected 0 to " + std::to_string(hi) +
                       " or a name)";
            v = static_cast<E>(n);
            return {};
        }
        if (j.is_string()) {
            auto s = j.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i)
                if (s == names[i]) {
                    v = static_cast<E>(i);
                    return {};
                }
            return "unknown value \"" + s + "\"";
        }
        return "expected an enumeration name or number";
    }
    static Json write(const E& v, const SaveContext&) { return static_cast<int>(v); }
};

template <> struct FieldCodec<std::string> {
    static std::string read(std::string& v, const Json& j, LoadContext&) {
        if (!j.is_string()) return "expected a string";
        v = j.get<std::string>();
        return {};
    }
    static Json write(const std::string& v, const SaveContext&) { return v; }
};

template <> struct FieldCodec<Vec2> {
    static std::string read(Vec2& v, const Json& j, LoadContext&) { return readVec(j, &v.x, 2, 2); }
    static Json write(const Vec2& v, const SaveContext&) { return Json::array({v.x, v.y}); }
};

template <> struct FieldCodec<Vec3> {
    static std::string read(Vec3& v, const Json& j, LoadContext&) {
        float f[3] = {0, 0, 0};
        auto e = readVec(j, f, 2, 3);
        if (e.empty()) v = {f[0], f[1], f[2]};
        return e;
    }
    static Json write(const Vec3& v, const SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <> struct FieldCodec<Quat> {
    static std::string read(Quat& v, const Json& j, LoadContext&) {
        if (j.is_number()) {
            float degrees = 0;
            if (auto e = readFloat(j, degrees); !e.empty()) return e;
            v = Quat::fromZ(degrees);
            return {};
        }
        return readVec(j, &v.x, 4, 4);
    }
    static Json write(const Quat& v, const SaveContext&) {
        return Json::array({v.x, v.y, v.z, v.w});
    }
};

template <> struct FieldCodec<Color> {
    static std::string read(Color& v, const Json& j, LoadContext&) { return readColor(j, v); }
    static Json write(const Color& v, const SaveContext&) {
        return Json::array({v.r, v.g, v.b, v.a});
    }
};

template <> struct FieldCodec<Template> {
    static std::string read(Template& v, const Json& j, LoadContext&) {
        if (j.is_null())
            v = {};
        else if (j.is_string())
            v = {j.get<std::string>()};
        else
            return "expected a template path";
        return {};
    }
    static Json write(const Template& v, const SaveContext&) { return v.path; }
};

template <> struct FieldCodec<Ref<GameObject>> {
    static std::string read(Ref<GameObject>& v, const Json& j, LoadContext& ctx);
    static Json write(const Ref<GameObject>& v, const SaveContext& ctx) {
        return saveObjectRef(v.get(), ctx);
    }
};

/// A component reference is written as the path of the object that carries it.
template <class C> struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::string read(Ref<C>& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return {};
        }
        if (!j.is_string() && !j.is_object()) return "expected an object path";
        Ref<C>* slot = &v;
        Json saved = j;
        std::string field = ctx.component;
        std::string where = ctx.objectPath;
        ctx.deferred.push_back([slot, saved, &ctx, where]() {
            std::string err;
            GameObject* o = resolveSaved(saved, ctx, err);
            if (!o) {
                ctx.errors.push_back(ctx.file + ": " + where + ": " + err);
                return;
            }
            C* c = o->template getComponent<C>();
            if (!c) {
                ctx.errors.push_back(ctx.file + ": " + where + ": reference to " + o->name() +
                                     " which has no component of the wanted type");
                return;
            }
            slot->reset(c);
        });
        return {};
    }
    static Json write(const Ref<C>& v, const SaveContext& ctx) {
        return saveObjectRef(v ? &v->gameObject() : nullptr, ctx);
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static std::string read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) return "expected a list";
        v.clear();
        v.reserve(j.size()); // references keep pointers into the list: no reallocation later
        for (size_t i = 0; i < j.size(); ++i) {
            v.emplace_back();
            if (auto e = FieldCodec<T>::read(v.back(), j[i], ctx); !e.empty())
                return "item " + std::to_string(i) + ": " + e;
        }
        return {};
    }
    static Json write(const std::vector<T>& v, const SaveContext& ctx) {
        Json a = Json::array();
        for (auto& x : v)
            a.push_back(FieldCodec<T>::write(x, ctx));
        return a;
    }
};

template <class S> struct HasStructReflect {
    template <class U>
    static auto test(int)
        -> decltype(U::reflect(std::declval<StructFields<U>&>()), std::true_type{});
    template <class U> static std::false_type test(...);
    static constexpr bool value = decltype(test<S>(0))::value;
};

/// Plain records with `static void reflect(StructFields<S>&)` are JSON objects of their fields.
template <class S> struct FieldCodec<S, std::enable_if_t<HasStructReflect<S>::value>> {
    static const StructFields<S>& info() {
        static const StructFields<S> f = [] {
            StructFields<S> s;
            S::reflect(s);
            return s;
        }();
        return f;
    }
    static std::string read(S& v, const Json& j, LoadContext& ctx) {
        if (!j.is_object()) return "expected an object";
        for (auto& [key, value] : j.items()) {
            const FieldInfo* fi = nullptr;
            for (auto& f : info().fields())
                if (f.name == key) fi = &f;
            if (!fi) return "unknown field \"" + key + "\"";
            if (auto e = fi->read(&v, value, ctx); !e.empty()) return key + ": " + e;
        }
        return {};
    }
    static Json write(const S& v, const SaveContext& ctx) {
        Json o = Json::object();
        for (auto& f : info().fields())
            o[f.name] = f.write(&v, ctx);
        return o;
    }
};

} // namespace wr
