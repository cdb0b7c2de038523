#pragma once
// Base of every behaviour: the lifecycle moments the engine calls, in its frame order.
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

#include <string>
#include <string_view>

namespace wr {

class GameObject;
class Transform;
class Engine;
class Collider;
struct Collision;
struct TypeInfo;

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
};

} // namespace wr
