#pragma once
// The one optional, untyped value carried by a post.
#include "core/RoadType.h"
#include "platform/runtime/Math.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace wr {

class CarsInfoObjectsAble;
class PlayerSkinsObjectsAble;
class MapsInfoScriptObjectAble;

/// Nothing, or a value copied at posting, or a record owned by the catalogue.
class EventParam {
  public:
    using Value = std::variant<std::monostate, int32_t, float, bool, Vec3, RoadType,
                               const CarsInfoObjectsAble*, const PlayerSkinsObjectsAble*,
                               const MapsInfoScriptObjectAble*>;
    EventParam() = default;
    EventParam(int32_t v) : value_(v) {}
    EventParam(float v) : value_(v) {}
    EventParam(bool v) : value_(v) {}
    EventParam(Vec3 v) : value_(v) {}
    EventParam(RoadType v) : value_(v) {}
    EventParam(const CarsInfoObjectsAble* v) : value_(v) {}
    EventParam(const PlayerSkinsObjectsAble* v) : value_(v) {}
    EventParam(const MapsInfoScriptObjectAble* v) : value_(v) {}
    EventParam(const CarsInfoObjectsAble& v) : value_(&v) {}
    EventParam(const PlayerSkinsObjectsAble& v) : value_(&v) {}
    EventParam(const MapsInfoScriptObjectAble& v) : value_(&v) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    /// The value when it has kind T, else nothing. Records come back as pointers (null: none).
    template <class T> std::optional<T> get() const {
        if (auto* p = std::get_if<T>(&value_)) return *p;
        return std::nullopt;
    }
    template <class R> const R* record() const {
        if (auto* p = std::get_if<const R*>(&value_)) return *p;
        return nullptr;
    }
    const Value& value() const { return value_; }

  private:
    Value value_;
};

} // namespace wr
