#pragma once
// Base of every behaviour: the lifecycle moments the engine calls, in its frame order.
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace wr {

class GameObject;
class Transform;
class Engine;
class Collider;
struct Collision;
struct TypeInfo;

/// The moments the engine calls on every enabled component of each frame or step; a component
/// sits in the list of a moment only when its type implements it.
enum class Moment : uint8_t { Update, LateUpdate, FixedUpdate, AppPause };
constexpr int kMomentCount = 4;
constexpr uint8_t momentBit(Moment m) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(m));
}
constexpr uint8_t kAllMoments = (1u << kMomentCount) - 1;

template <class T> constexpr uint8_t momentsOf();
template <class T> std::unique_ptr<T> makeComponent();

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // ---- lifecycle moments (override what you need) ----
    virtual void onCreate() {}      ///< once, when the object first becomes active
    virtual void onEnable() {}      ///< each time it becomes enabled and active
    virtual void onDisable() {}     ///< each time it stops being enabled and active
    virtual void onStart() {}       ///< once, at the start of its first frame
    virtual void onUpdate() {}      ///< every frame
    virtual void onLateUpdate() {}  ///< after every frame's routines
    virtual void onFixedUpdate() {} ///< every physics step, before the world steps
    virtual void onCollisionBegin(const Collision&) {}
    virtual void onCollisionContinue(const Collision&) {}
    virtual void onCollisionEnd(const Collision&) {}
    virtual void onTriggerBegin(Collider&) {} ///< `other` is the collider overlapping ours
    virtual void onTriggerContinue(Collider&) {}
    virtual void onTriggerEnd(Collider&) {}
    virtual void onJointBroken(float /*breakForce*/) {}
    virtual void onDestroy() {} ///< once, before the component is freed
    virtual void onAppPause(bool /*paused*/) {}

    // ---- state ----
    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    /// Enables or disables; calls onEnable/onDisable when the effective state changes.
    void setEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// The registered type name ("" for unregistered types).
    std::string_view typeName() const;
    const TypeInfo* typeInfo() const { return type_; }
    Lifetime& lifetime() { return lifetime_; }
    bool createdCalled() const { return created_; }
    /// Whether the component's type implements `m` (every moment for a component not made by
    /// makeComponent, as its type is not known).
    bool implements(Moment m) const { return (moments_ & momentBit(m)) != 0; }

    // ---- timed routines owned by this component ----
    /// Starts `routine` now; it runs until its first wait before this returns.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // ---- delayed calls of a registered operation by name (game time) ----
    void invoke(std::string_view operation, float delaySeconds);
    void invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    /// Cancels pending calls of `operation`, or every pending call when empty.
    void cancelInvoke(std::string_view operation = {});
    bool isInvoking(std::string_view operation = {}) const;
    /// Calls a registered operation by name now; logs an error when unknown.
    bool callOperation(std::string_view operation);

  private:
    template <class T> friend std::unique_ptr<T> makeComponent();
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    Lifetime lifetime_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // onEnable ran without a matching onDisable
    bool destroyed_ = false;
    uint8_t moments_ = kAllMoments;
};

namespace detail {
// True when T (or a base between it and Component) declares the moment. A declaration this
// code cannot see (a private override) counts as one: it can only be an override.
#define WR_DECLARES_MOMENT_(name, fn, ...)                                                         \
    template <class T> constexpr bool name() {                                                     \
        if constexpr (requires { &T::fn; })                                                        \
            return !std::is_same_v<decltype(&T::fn), void (Component::*)(__VA_ARGS__)>;            \
        else                                                                                       \
            return true;                                                                           \
    }
WR_DECLARES_MOMENT_(declaresUpdate, onUpdate)
WR_DECLARES_MOMENT_(declaresLateUpdate, onLateUpdate)
WR_DECLARES_MOMENT_(declaresFixedUpdate, onFixedUpdate)
WR_DECLARES_MOMENT_(declaresAppPause, onAppPause, bool)
#undef WR_DECLARES_MOMENT_
} // namespace detail

/// The moments component type T implements, as bits of momentBit.
template <class T> constexpr uint8_t momentsOf() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<uint8_t>(
        (detail::declaresUpdate<T>() ? momentBit(Moment::Update) : 0) |
        (detail::declaresLateUpdate<T>() ? momentBit(Moment::LateUpdate) : 0) |
        (detail::declaresFixedUpdate<T>() ? momentBit(Moment::FixedUpdate) : 0) |
        (detail::declaresAppPause<T>() ? momentBit(Moment::AppPause) : 0));
}

/// A new component of type T that the engine calls only in the moments T implements.
template <class T> std::unique_ptr<T> makeComponent() {
    auto c = std::make_unique<T>();
    c->moments_ = momentsOf<T>();
    return c;
}

} // namespace wr
