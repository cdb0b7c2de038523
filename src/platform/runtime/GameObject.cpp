/*
 * Derives world poses from parent-relative transforms and keeps component moments in step with the
 * object tree. World values are worked out on demand by recursing up the parents, so moving a
 * parent needs no update of its children. Activation is cached against the engine's hierarchy
 * epoch. Code that changes a flag or a parent therefore reads the old state first, then calls
 * hierarchyChanged(), and last hands the old state to propagateActivation(), which runs the
 * moments down the subtree.
 */
#include "platform/runtime/GameObject.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/Reflect.h"

namespace wr {

// ---------------------------------------------------------------- Transform

Transform* Transform::parent() const {
    return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

void Transform::touch() {
    ++version_;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

// Scales, rotates about z, then translates, and lets the parent do the same. With scale 2, angle
// 90 and position (5, 0), local (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    Vec2 r = rotate({local.x * localScale_.x, local.y * localScale_.y}, localAngle());
    Vec3 inParent{localPosition_.x + r.x, localPosition_.y + r.y,
                  localPosition_.z + local.z * localScale_.z};
    auto* p = parent();
    return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    auto* p = parent();
    Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vec2 d = rotate({inParent.x - localPosition_.x, inParent.y - localPosition_.y}, -localAngle());
    // A scale of nearly zero cannot be undone, so it divides by 1 and the result stays finite.
    auto safe = [](float s) { return std::fabs(s) < 1e-9f ? 1.0f : s; };
    return {d.x / safe(localScale_.x), d.y / safe(localScale_.y),
            (inParent.z - localPosition_.z) / safe(localScale_.z)};
}

Vec3 Transform::position() const {
    auto* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    auto* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    auto* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    auto* p = parent();
    // World rotation is parent * local, so the parent's inverse has to be multiplied on the left.
    setLocalRotation(p ? p->rotation().inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
    auto* p = parent();
    return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

// A sum over the parent chain, so a change to any ancestor shows here without touching the
// children.
uint64_t Transform::version() const {
    auto* p = parent();
    return version_ + (p ? p->version() : 0);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // All lifetimes end before anything is freed. Children are then cleared explicitly ahead of
    // the components, as member destruction alone would free the components first.
    lifetime_.end();
    for (auto& c : components_)
        c->lifetime_.end();
    children_.clear();
    components_.clear();
}

void GameObject::setLayer(int layer) {
    // Out-of-range values fall back to layer 0, including the -1 that Layers::nameToLayer gives
    // for an unknown name.
    if (layer < 0 || layer > 31) layer = 0;
    if (layer_ == layer) return;
    layer_ = layer;
    if (!loading_) engine_.notifyChanged(*this);
}

// The cached answer holds only for one epoch, so a change to active_, parent_ or destroyed_ must
// be followed by a new epoch.
bool GameObject::activeInHierarchy() const {
    uint64_t epoch = engine_.hierarchyEpoch();
    if (activeEpoch_ == epoch) return activeCached_;
    bool active = !destroyed_;
    for (const GameObject* o = this; o && active; o = o->parent_)
        active = o->active_;
    activeEpoch_ = epoch;
    activeCached_ = active;
    return active;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    bool was = activeInHierarchy();
    active_ = active;
    engine_.hierarchyChanged();
    if (!loading_) propagateActivation(was);
}

void GameObject::runCreate(Component& c) {
    if (!c.created_) {
        // Set before the call, so re-entry from onCreate cannot run it twice. Creation happens
        // even for a disabled component.
        c.created_ = true;
        c.onCreate();
    }
    // Tested after onCreate, which may itself have disabled or destroyed the component or
    // deactivated the object.
    if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && activeInHierarchy()) {
        c.enableCalled_ = true;
        c.onEnable();
        if (!c.started_) engine_.queueStart(c);
    }
}

void GameObject::propagateActivation(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    // Indexed because a moment may attach components, and growth of the vector would invalidate
    // iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (now) {
            runCreate(c);
        } else {
            engine_.scheduler().stopOwnedBy(&c);
            if (c.enableCalled_) {
                c.enableCalled_ = false;
                c.onDisable();
            }
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject& ch = *children_[i];
        // The child's former state is this object's former state combined with its own flag. A
        // child switched off itself gets false, is still inactive, and returns at once.
        ch.propagateActivation(wasActive && ch.active_);
    }
    engine_.notifyChanged(*this);
}

Component& GameObject::attach(std::unique_ptr<Component> c, bool runMoments) {
    Component& ref = *c;
    ref.object_ = this;
    // typeid on the reference yields the most derived type, so a component made elsewhere is still
    // looked up by its real class.
    if (!ref.type_) ref.type_ = TypeRegistry::get().find(std::type_index(typeid(ref)));
    components_.push_back(std::move(c));
    engine_.invalidateComponentList();
    if (runMoments && !loading_ && activeInHierarchy()) runCreate(ref);
    return ref;
}

// Follows one segment per pass: "A/B" looks for "A", then "B" below it. Empty segments and "." are
// skipped, and an empty path returns this object. Among equal names the first child wins, with no
// backtracking.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroyRequested_) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under our own subtree
    // The world pose must be read while the old parent is still linked.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 sc = transform_.lossyScale();
    bool was = activeInHierarchy();
    // Ownership rests in this local until the new parent or scene takes it, which keeps the object
    // alive in between.
    auto self = engine_.detachForReparent(*this);
    engine_.hierarchyChanged();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        Scene& s = engine_.sceneFor(nullptr);
        scene_ = &s;
        s.roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        // These setters convert through parent_, so they must run after it is switched.
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        auto safe = [](float s) { return std::fabs(s) < 1e-9f ? 1.0f : s; };
        // World scale 6 under a parent of scale 2 gives local scale 3.
        transform_.setLocalScale({sc.x / safe(ps.x), sc.y / safe(ps.y), sc.z / safe(ps.z)});
    }
    transform_.version_ += 1000003; // parent sums changed: make sure watchers see a move
    if (!loading_) propagateActivation(was);
}

bool GameObject::persistent() const {
    const GameObject* r = this;
    while (r->parent_)
        r = r->parent_;
    return engine_.isPersistentRoot(*r);
}

// Appends parents before their children, so reading the list backwards meets every child before
// its parent.
void GameObject::collectTree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& ch : children_)
        ch->collectTree(out);
}

} // namespace wr
