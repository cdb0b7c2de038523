#pragma once
// Scene objects: name, tag, layer, activation, hierarchy, transform and components.
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

class GameObject;
class Scene;

/// Position, rotation and scale of an object, local to its parent. World values are derived.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    /// World position (units).
    Vec3 position() const;
    void setPosition(Vec3 world);
    /// World rotation.
    Quat rotation() const;
    void setRotation(Quat world);
    /// World z angle in degrees.
    float angle() const { return rotation().zDegrees(); }
    void setAngle(float degrees) { setRotation(Quat::fromZ(degrees)); }
    float localAngle() const { return localRotation_.zDegrees(); }
    void setLocalAngle(float degrees) { setLocalRotation(Quat::fromZ(degrees)); }
    /// Product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    /// World direction of local +x and +y.
    Vec2 right() const { return rotate({1, 0}, angle()); }
    Vec2 up() const { return rotate({0, 1}, angle()); }

    /// Local point to world point.
    Vec3 transformPoint(Vec3 local) const;
    /// World point to local point.
    Vec3 inverseTransformPoint(Vec3 world) const;
    /// Local direction to world direction (rotation only).
    Vec2 transformDirection(Vec2 local) const { return rotate(local, angle()); }

    /// Increases whenever this transform or a parent's changes; physics uses it to notice moves.
    uint64_t version() const;

  private:
    friend class GameObject;
    void touch();
    GameObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 1;
};

class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// Physics layer 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// The object's own flag.
    bool activeSelf() const { return active_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const;
    /// Activates or deactivates; runs creation/enable/disable moments as the state changes.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return engine_; }
    Lifetime& lifetime() { return lifetime_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Child by name path "A/B" below this object, or nullptr.
    GameObject* findChild(std::string_view path) const;
    /// Moves this object under `newParent` (nullptr: scene root). Keeps the world pose when
    /// `keepWorld`.
    void setParent(GameObject* newParent, bool keepWorld = true);
    /// "Root/Child/Leaf".
    std::string path() const;

    /// Adds a new component of type T; runs its creation and enable moments when active.
    template <class T> T& addComponent() {
        auto c = makeComponent<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// Adds a component created elsewhere (by the loader).
    Component& attach(std::unique_ptr<Component> c, bool runMoments = true);

    /// First component of type T (or derived from it) on this object.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// First T on this object or its descendants (depth first); inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    /// First T on this object or its parents.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// True once destruction was requested (the object is freed at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }
    bool persistent() const;

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneLoader;
    friend void endLoading(GameObject&);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>())
            out.push_back(t);
        for (auto& ch : children_)
            ch->collectInChildren(out, includeInactive);
    }
    void propagateActivation(bool wasActive);
    void runCreate(Component& c);
    void collectTree(std::vector<GameObject*>& out);

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool loading_ = false; // fields are still being set by the loader: hold the moments back
    // activeInHierarchy as last worked out, valid while the engine's hierarchy epoch is the same
    mutable uint64_t activeEpoch_ = 0;
    mutable bool activeCached_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // owning scene for roots
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

inline Transform& Component::transform() const {
    return object_->transform();
}

} // namespace wr
