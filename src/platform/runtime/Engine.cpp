/*
 * Runs a game world in frames: it owns the active and the persistent scene, the clock values and
 * the systems, and calls the components' moments in a fixed order. Objects enter through adopt()
 * or createObject(). Destruction is mostly queued, and flushDestroyed() carries it out once the
 * frame's moments are over; scene switches asked for with loadScene() follow right after. The
 * moment walks use cached component lists, so code that changes the set of components or their
 * order must set componentListDirty_, and changes to parents or activation must call
 * hierarchyChanged().
 */
#include "platform/runtime/Engine.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "platform/runtime/SceneLoader.h"

#include <algorithm>
#include <cmath>

namespace wr {
namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr float kSmoothing = 0.2f;
// Bounds the rounds of onStart() in one frame when starts keep queueing further starts; what is
// left stays queued for the next frame.
constexpr int kMaxStartPasses = 8;

constexpr const char* kBuildListResource = "scenes/build_list";

// Takes a Ref by value, so the waiting routine has its own handle and can check that the target
// still exists when the delay is over.
Routine destroyLater(Ref<GameObject> target, float delay) {
    co_await Wait::seconds(delay);
    if (target) target->engine().destroy(*target);
}

} // namespace

// Members are built in the order the header declares them, so time_ exists before scheduler_ is
// given it. Both scenes begin with build index -1, the value buildIndexOf() returns for a scene
// outside the list. The newest engine becomes the current one, even after the error line.
Engine::Engine(std::unique_ptr<Clock> clock, std::filesystem::path resourceRoot)
    : clock_(std::move(clock)),
      resources_(resourceRoot.empty() ? Resources() : Resources(resourceRoot)), scheduler_(time_),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>(kPersistentSceneName, -1)) {
    if (ProcessState::current<Engine>()) logError("a second engine was created while one is alive");
    ProcessState::current<Engine>() = this;
    loadBuildList();
}

void Engine::loadBuildList() {
    buildList_ = readBuildList(resources_);
}

// An unreadable file or one that is not an array gives an empty list. Entries that are not strings
// are logged and take no index: ["A", 5, "B"] puts B at index 1.
std::vector<std::string> Engine::readBuildList(Resources& resources) {
    std::vector<std::string> names;
    std::string error;
    const nlohmann::json* list = resources.json(kBuildListResource, &error);
    if (!list) {
        logError("the build list cannot be read: " + error + "; no scene can be loaded by index");
        return names;
    }
    if (!list->is_array()) {
        logError(resources.pathOf(kBuildListResource).string() + ": not a list of scene names");
        return names;
    }
    for (auto& n : *list) {
        if (n.is_string())
            names.push_back(n.get<std::string>());
        else
            logError(resources.pathOf(kBuildListResource).string() + ": " + n.dump() +
                     " is not a scene name");
    }
    return names;
}

// The order matters: systems shut down while the objects still exist, yet stay allocated until the
// scenes are gone, because destroyTree() calls objectDestroyed() on each of them.
Engine::~Engine() {
    for (auto& s : systems_)
        s.system->shutdown();
    scheduler_.clear();
    // Tear the scenes down with their moments so listeners are removed cleanly.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        // Checks the list anew each time, so a root that a moment adds to this scene during
        // teardown is taken down too.
        while (!s->roots_.empty()) {
            auto root = std::move(s->roots_.back());
            s->roots_.pop_back();
            destroyTree(*root);
        }
    }
    // Cleared a second time because onDisable() and onDestroy() may have started routines during
    // the teardown.
    scheduler_.clear();
    systems_.clear();
    // Another engine may have taken over as the current one; its entry must stay.
    if (ProcessState::current<Engine>() == this) ProcessState::current<Engine>() = nullptr;
}

// Needs a living engine, as the pointer is dereferenced unchecked; currentIfAny() is for callers
// that may run without one.
Engine& Engine::current() {
    return *ProcessState::current<Engine>();
}
Engine* Engine::currentIfAny() {
    return ProcessState::current<Engine>();
}

// ---------------------------------------------------------------- objects

Scene& Engine::sceneFor(GameObject* parent) {
    if (!parent) return *active_;
    GameObject* r = parent;
    while (r->parent_)
        r = r->parent_;
    // Only the root of a tree carries scene_, hence the climb. A root that is in no scene yet
    // counts as part of the active one.
    return r->scene_ ? *r->scene_ : *active_;
}

bool Engine::isPersistentRoot(const GameObject& root) const {
    return root.scene_ == persistent_.get();
}

// The new object is owned either by its parent's children_ or by the active scene's roots_, and
// just one of parent_ and scene_ is set to match. detach() relies on this to find the owner.
GameObject& Engine::createObject(std::string name, GameObject* parent) {
    componentListDirty_ = true;
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    hierarchyChanged();
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        ref.scene_ = active_.get();
        active_->roots_.push_back(std::move(obj));
    }
    return ref;
}

// Works in two rounds: every root is placed and past endLoading() before the first runCreate(), so
// a component being created can already find objects from the other roots. Callers give up
// ownership of the trees.
void Engine::adopt(std::vector<std::unique_ptr<GameObject>> roots, GameObject* parent) {
    componentListDirty_ = true;
    hierarchyChanged();
    std::vector<GameObject*> placed;
    for (auto& r : roots) {
        placed.push_back(r.get());
        if (parent) {
            r->parent_ = parent;
            parent->children_.push_back(std::move(r));
        } else {
            r->scene_ = active_.get();
            active_->roots_.push_back(std::move(r));
        }
    }
    for (auto* r : placed)
        endLoading(*r);
    for (auto* r : placed) {
        std::vector<GameObject*> all;
        r->collectTree(all);
        for (auto* o : all) {
            if (!o->activeInHierarchy()) continue;
            // Counts by index and reads the size each time, because a component being created may
            // add another to the same object, which would invalidate iterators.
            for (size_t i = 0; i < o->components_.size(); ++i)
                o->runCreate(*o->components_[i]);
        }
        notifyChanged(*r);
    }
}

std::unique_ptr<GameObject> Engine::buildTemplate(const Template& t) {
    std::string err;
    const Json* doc = resources_.json(t.path, &err);
    if (!doc) {
        logError(t.path.empty() ? std::string("instantiate: no template set") : err);
        return nullptr;
    }
    // Errors are logged whether or not an object comes back, so a template can load and still
    // leave error lines.
    std::vector<std::string> errors;
    auto obj = SceneLoader(*this).buildTemplate(*doc, t.path, errors);
    for (auto& e : errors)
        logError(e);
    return obj;
}

GameObject* Engine::place(std::unique_ptr<GameObject> obj, GameObject* parent) {
    // Moving the unique_ptr passes on ownership but not the address, so this pointer stays right
    // after adopt().
    GameObject* ref = obj.get();
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(obj));
    adopt(std::move(roots), parent);
    return ref;
}

GameObject* Engine::instantiate(const Template& t, GameObject* parent) {
    auto obj = buildTemplate(t);
    return obj ? place(std::move(obj), parent) : nullptr;
}

GameObject* Engine::instantiate(const Template& t, Vec3 position, Quat rotation,
                                GameObject* parent) {
    auto obj = buildTemplate(t);
    if (!obj) return nullptr;
    // Place before the moments run, as a copy appears where it is asked for.
    if (parent) {
        // The parent is lent for a moment so that the world position and rotation are worked out
        // against it. The parent's children_ is left alone, and the link is undone because adopt()
        // makes the real one. hierarchyChanged() then drops answers cached in between.
        obj->parent_ = parent;
        obj->transform().setPosition(position);
        obj->transform().setRotation(rotation);
        obj->parent_ = nullptr;
        hierarchyChanged();
    } else {
        obj->transform().setLocalPosition(position);
        obj->transform().setLocalRotation(rotation);
    }
    return place(std::move(obj), parent);
}

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
    std::vector<std::string> errors;
    auto obj = SceneLoader(*this).buildCopy(original, errors);
    if (!obj) {
        for (auto& e : errors)
            logError(e);
        return nullptr;
    }
    if (!parent && original.parent_) {
        // A copy of a child keeps its world pose at the scene root.
        obj->transform().setLocalPosition(original.transform().position());
        obj->transform().setLocalRotation(original.transform().rotation());
        obj->transform().setLocalScale(original.transform().lossyScale());
    }
    return place(std::move(obj), parent);
}

// Marks the whole subtree at once, which is what hides it from the searches, but queues only the
// top object, since destroyTree() reaches the children itself. A second call for an object already
// marked does nothing.
void Engine::destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    std::vector<GameObject*> all;
    object.collectTree(all);
    for (auto* o : all)
        o->destroyRequested_ = true;
    destroyQueue_.push_back(Ref<GameObject>(&object));
}

void Engine::destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        destroy(object);
        return;
    }
    // The routine has no owning component, so the removal of whichever component asked for the
    // delay does not cancel it.
    scheduler_.start(nullptr, destroyLater(Ref<GameObject>(&object), delaySeconds));
}

void Engine::destroy(Component& component) {
    if (component.destroyed_) return;
    // Set at once so that moment walks skip the component from here on; onDisable() and
    // onDestroy() wait for flushDestroyed().
    component.destroyed_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(&component));
}

void Engine::destroyImmediate(GameObject& object) {
    destroy(object);
    // Outside a frame this empties the whole queue, including objects and components queued by
    // earlier calls.
    if (!inFrame_) flushDestroyed();
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    auto self = detach(*root);
    if (!self) return;
    self->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(self));
}

// Takes an object out of its owner's list and hands the ownership to the caller; dropping the
// result frees the object with its children. Returns nullptr when no owner holds it, but clears
// both links either way.
std::unique_ptr<GameObject> Engine::detach(GameObject& o) {
    componentListDirty_ = true;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) -> std::unique_ptr<GameObject> {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == &o) {
                auto p = std::move(*it);
                v.erase(it);
                return p;
            }
        return nullptr;
    };
    std::unique_ptr<GameObject> p;
    if (o.parent_)
        p = take(o.parent_->children_);
    else if (o.scene_)
        p = take(o.scene_->roots_);
    o.parent_ = nullptr;
    o.scene_ = nullptr;
    hierarchyChanged();
    return p;
}

// Runs the closing moments of a tree without freeing it; the caller holds the ownership and lets
// go afterwards.
void Engine::destroyTree(GameObject& o) {
    // Children first, so a parent's moments still see a consistent object while it goes.
    for (auto& ch : o.children_)
        destroyTree(*ch);
    // Read before any onDisable() of this object runs, so that a moment changing the activation
    // cannot alter which of its siblings are told.
    bool wasActive = o.activeInHierarchy();
    for (auto& c : o.components_) {
        scheduler_.stopOwnedBy(c.get());
        if (c->enableCalled_ && wasActive) {
            c->enableCalled_ = false;
            c->onDisable();
        }
    }
    // A second loop, so every component of the object is past onDisable() before the first
    // onDestroy(). Components that were never created get no onDestroy().
    for (auto& c : o.components_) {
        if (c->created_) c->onDestroy();
        c->destroyed_ = true;
        c->lifetime_.end();
    }
    for (auto& s : systems_)
        s.system->objectDestroyed(o);
    o.destroyed_ = true;
    hierarchyChanged();
    o.lifetime_.end();
}

// Carries out the queued destruction, in at most four passes; anything queued after the last one
// waits for the next flush.
void Engine::flushDestroyed() {
    if (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) componentListDirty_ = true;
    // Components first, then objects; both may queue more while they go, so loop.
    for (int pass = 0; pass < 4 && (!componentDestroyQueue_.empty() || !destroyQueue_.empty());
         ++pass) {
        // The queue is moved to a local first, because the moments below may push to the member
        // while this loop runs.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject& o = *c->object_;
            scheduler_.stopOwnedBy(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->onDisable();
            }
            if (c->created_) c->onDestroy();
            c->lifetime_.end();
            // Frees the component, so c must not be used after this line.
            std::erase_if(o.components_, [&](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objs) {
            GameObject* o = ref.get();
            if (!o) continue;
            // The moments run while the object is still linked to its parent or scene; only then
            // is it detached and freed.
            destroyTree(*o);
            auto owned = detach(*o);
            owned.reset();
        }
    }
}

// ---------------------------------------------------------------- finding

void Engine::forEachObject(const std::function<void(GameObject&)>& fn) const {
    // Passes over destroyed trees but still visits objects merely marked for destruction, so
    // callers check destroyRequested_ themselves. Indexes instead of iterators let fn add children
    // or roots during the walk.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (o.destroyed_) return;
        fn(o);
        for (size_t i = 0; i < o.children_.size(); ++i)
            walk(*o.children_[i]);
    };
    for (Scene* s : {active_.get(), persistent_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i)
            walk(*s->roots_[i]);
}

// For "Menu/Panel/Title" the slash is at 4: a root named "Menu" is looked up and "Panel/Title"
// goes to its findChild(). Roots are tried before nested objects, so for a bare name a root wins
// over a nested match that the walk would meet earlier.
GameObject* Engine::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    GameObject* found = nullptr;
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (auto& r : s->roots_) {
            if (found || r->destroyRequested_ || !r->activeInHierarchy()) continue;
            if (slash == std::string_view::npos) {
                if (r->name_ == path) found = r.get();
            } else if (r->name_ == first) {
                GameObject* c = r->findChild(path.substr(slash + 1));
                if (c && c->activeInHierarchy()) found = c;
            }
        }
    }
    // A path with a slash has to start at a root, so it gets no second search.
    if (found || slash != std::string_view::npos) return found;
    // A bare name also matches nested objects.
    forEachObject([&](GameObject& o) {
        if (!found && o.name_ == path && o.activeInHierarchy() && !o.destroyRequested_) found = &o;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    // The walk cannot be stopped early; testing found keeps the first match.
    forEachObject([&](GameObject& o) {
        if (!found && o.tag_ == tag && o.activeInHierarchy() && !o.destroyRequested_) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag_ == tag && o.activeInHierarchy() && !o.destroyRequested_) out.push_back(&o);
    });
    return out;
}

// ---------------------------------------------------------------- scenes

int Engine::buildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

// Only notes the request, and a later one replaces it. The switch happens at the end of
// runFrame(), when no moment of the old scene is running.
void Engine::loadScene(std::string_view name) {
    pendingScene_ = Pending{std::string(name), nullptr, 0};
}

void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        logError("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    loadScene(buildList_[buildIndex]);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name) {
    auto progress = std::make_shared<SceneLoad>();
    progress->name = std::string(name);
    progress->progress = 0.1f;
    // Two frame ends pass before the switch. Asked for during frame 10, the count drops to 1 at
    // the end of frame 10 and to 0 after frame 11, and the scene switches at the end of frame 12.
    // The document is not requested before that.
    pendingScene_ = Pending{std::string(name), progress, 2};
    return progress;
}

bool Engine::loadSceneNow(std::string_view name) {
    std::string file = "scenes/" + std::string(name);
    std::string err;
    const Json* doc = resources_.json(file, &err);
    if (!doc) {
        logError("cannot load scene \"" + std::string(name) + "\": " + err);
        return false;
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::string> errors;
    // The new tree is built completely before the old scene is touched, so a bad document leaves
    // the running scene as it was.
    if (!SceneLoader(*this).buildScene(*doc, resources_.pathOf(file).string(), roots, errors)) {
        for (auto& e : errors)
            logError(e);
        logError("scene \"" + std::string(name) + "\" was not loaded");
        return false;
    }
    // The old scene goes first (its listeners are removed), then the new one wakes up.
    while (!active_->roots_.empty()) {
        auto root = std::move(active_->roots_.back());
        active_->roots_.pop_back();
        destroyTree(*root);
    }
    componentListDirty_ = true;
    // Clears what the old scene's moments queued while they ran, before the systems hear that the
    // scene is gone.
    flushDestroyed();
    for (auto& s : systems_)
        s.system->sceneUnloaded();
    // Must come before adopt(), which puts the roots into whatever scene is active.
    active_ = std::make_unique<Scene>(std::string(name), buildIndexOf(name));
    active_->openedAt_ = time_.time;
    // Drops the part of a physics step left over from the old scene, so the new one begins on a
    // whole step.
    physicsAccumulator_ = 0;
    adopt(std::move(roots), nullptr);
    for (auto& s : systems_)
        s.system->sceneLoaded();
    return true;
}

// Adds to the active scene: nothing is torn down and the systems get no sceneUnloaded() or
// sceneLoaded().
bool Engine::loadSceneJson(const nlohmann::json& doc, std::string_view file) {
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<std::string> errors;
    if (!SceneLoader(*this).buildScene(doc, std::string(file), roots, errors)) {
        for (auto& e : errors)
            logError(e);
        return false;
    }
    adopt(std::move(roots), nullptr);
    return true;
}

void Engine::switchScene(const std::string& name) {
    bool ok = loadSceneNow(name);
    // A failed load also counts as finished, so code waiting on isDone goes on and must look at
    // failed.
    if (pendingScene_ && pendingScene_->progress) {
        pendingScene_->progress->progress = 1;
        pendingScene_->progress->isDone = true;
        pendingScene_->progress->failed = !ok;
    }
}

// ---------------------------------------------------------------- frame loop

void Engine::rebuildComponentLists() {
    if (!componentListDirty_) return;
    componentList_.clear();
    for (auto& list : momentLists_)
        list.clear();
    // The walk order becomes the order of the moments. Components that are inactive or disabled
    // are listed as well and filtered during each walk, so switching them on or off needs no
    // rebuild.
    forEachObject([&](GameObject& o) {
        for (auto& c : o.components_) {
            componentList_.push_back(c.get());
            for (int m = 0; m < kMomentCount; ++m)
                if (c->implements(static_cast<Moment>(m)))
                    momentLists_[static_cast<size_t>(m)].push_back(c.get());
        }
    });
    componentListDirty_ = false;
}

void Engine::forEachEnabled(const std::function<void(Component&)>& fn) {
    rebuildComponentLists();
    // Iterate a copy: moments may add components (they join the next pass).
    std::vector<Component*> pass = componentList_;
    // The state is tested right before each call, since a component earlier in the pass may have
    // disabled or destroyed this one.
    for (Component* c : pass)
        if (c->enabled_ && c->started_ && !c->destroyed_ && c->object_->activeInHierarchy()) fn(*c);
}

template <class Fn> void Engine::forEachIn(Moment m, Fn fn) {
    rebuildComponentLists();
    auto i = static_cast<size_t>(m);
    // Walk a copy: moments may add components (they join the next pass). A walk of the same
    // moment inside this one gets a copy of its own.
    std::vector<Component*> nested;
    // The outermost walk reuses a buffer kept per moment, which spares an allocation each frame. A
    // nested walk of the same moment must not overwrite that buffer while it is being read.
    std::vector<Component*>& pass = momentWalking_[i] ? nested : momentPasses_[i];
    bool outer = !momentWalking_[i];
    pass = momentLists_[i];
    momentWalking_[i] = true;
    for (Component* c : pass)
        if (c->enabled_ && c->started_ && !c->destroyed_ && c->object_->activeInHierarchy()) fn(*c);
    // Only the outermost walk clears the flag; if a nested one did, the next nested walk would
    // take the buffer still in use.
    if (outer) momentWalking_[i] = false;
}

void Engine::notifyChanged(GameObject& o) {
    componentListDirty_ = true;
    for (auto& s : systems_)
        s.system->objectChanged(o);
}

void Engine::runStarts() {
    for (int pass = 0; pass < kMaxStartPasses && !startQueue_.empty(); ++pass) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Component* c = ref.get();
            // Skips components already started, which covers duplicates in the queue. One that is
            // inactive or disabled now is not put back by this loop.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->onStart();
        }
    }
}

// Turns the varying frame time into whole fixed steps and carries the rest over. With a step of
// 0.02 and frames of 0.05, the first frame runs two steps and keeps 0.01; the second has 0.06 and
// runs three.
void Engine::runPhysicsSteps() {
    float step = time_.fixedDeltaTime;
    if (step <= 0 || time_.deltaTime <= 0) return;
    physicsAccumulator_ += time_.deltaTime;
    // Enough steps for the longest unscaled frame plus one for the carried rest; a step of half
    // the maximum delta gives 3.
    int maxSteps = static_cast<int>(std::ceil(kMaximumDeltaTime / step)) + 1;
    float frameDelta = time_.deltaTime;
    // The small tolerance lets a sum that rounding left just under a step still count as one.
    for (int i = 0; i < maxSteps && physicsAccumulator_ + 1e-7 >= step; ++i) {
        physicsAccumulator_ -= step;
        time_.inFixedStep = true;
        // Code run in a fixed step reads the step as deltaTime; the frame's own value is put back
        // after each step.
        time_.deltaTime = step;
        forEachIn(Moment::FixedUpdate, [](Component& c) { c.onFixedUpdate(); });
        for (auto& s : systems_)
            s.system->physicsStep(step);
        time_.fixedTime += step;
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        step = time_.fixedDeltaTime; // slow motion may change the step between steps
        if (step <= 0) break;
    }
    // A backlog larger than a full round of steps is thrown away, so one slow stretch does not
    // burden the frames after it.
    if (physicsAccumulator_ > step * maxSteps) physicsAccumulator_ = 0;
}

void Engine::frame() {
    if (frameHold_ && frameHold_())
        heldFrame();
    else
        runFrame(true);
    while (catchUpFrames_ > 0) {
        // Counted down before the frame runs, so a new requestCatchUp() made during that frame
        // keeps its full count.
        --catchUpFrames_;
        runFrame(false);
    }
}

// Destroy queues are not flushed here, so anything destroyed while holding goes at the end of the
// next full frame.
void Engine::heldFrame() {
    inFrame_ = true;
    for (auto& s : systems_)
        s.system->heldFrame();
    for (auto& s : systems_)
        s.system->render();
    inFrame_ = false;
}

void Engine::runFrame(bool draw) {
    inFrame_ = true;
    double real = clock_->advance();
    realFrameSeconds_ = real;
    time_.unscaledDeltaTime = static_cast<float>(real);
    // The limit applies before the scale: at half speed a long stall advances the game by at most
    // half the maximum. The unscaled values take the stall in full.
    time_.deltaTime = std::min(static_cast<float>(real), kMaximumDeltaTime) * time_.timeScale;
    // The very first frame has no earlier value to blend with, so it takes the delta as it is.
    smoothDelta_ =
        time_.frameCount == 0 ? time_.deltaTime : lerp(smoothDelta_, time_.deltaTime, kSmoothing);
    time_.smoothDeltaTime = smoothDelta_;
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;
    time_.frameCount += 1;

    // Starts come before physics and updates because forEachIn() passes over components that have
    // not started.
    runStarts();
    runPhysicsSteps();
    for (auto& s : systems_)
        s.system->inputSnapshot();
    forEachIn(Moment::Update, [](Component& c) { c.onUpdate(); });
    scheduler_.resumeTimed();
    scheduler_.runInvokes();
    forEachIn(Moment::LateUpdate, [](Component& c) { c.onLateUpdate(); });
    for (auto& s : systems_)
        s.system->presentation();
    if (draw)
        for (auto& s : systems_)
            s.system->render();
    scheduler_.resumeEndOfFrame();
    // Cleared before the flush, so a destroyImmediate() from a closing moment takes effect
    // directly instead of waiting for another frame.
    inFrame_ = false;
    flushDestroyed();
    if (pendingScene_) {
        if (pendingScene_->progress && pendingScene_->framesLeft > 0) {
            pendingScene_->framesLeft -= 1;
            pendingScene_->progress->progress = 0.9f;
        } else {
            // Works on a copy, because moments run by the switch may ask for another scene and
            // replace pendingScene_. The comparison below then finds a different request and keeps
            // it for the end of the next frame.
            Pending p = *pendingScene_;
            switchScene(p.name);
            if (pendingScene_ && pendingScene_->name == p.name &&
                pendingScene_->progress == p.progress)
                pendingScene_.reset();
        }
    }
}

ClockState Engine::clockState() const {
    return {time_.time,      time_.unscaledTime,   time_.fixedTime, time_.frameCount,
            time_.timeScale, time_.fixedDeltaTime, smoothDelta_};
}

void Engine::restoreClockState(const ClockState& s) {
    time_.time = s.time;
    time_.unscaledTime = s.unscaledTime;
    time_.fixedTime = s.fixedTime;
    time_.frameCount = s.frameCount;
    time_.timeScale = s.timeScale;
    time_.fixedDeltaTime = s.fixedDeltaTime;
    time_.smoothDeltaTime = s.smoothDeltaTime;
    // runFrame() blends from smoothDelta_, not from the published time_ value, so both must be
    // restored for the next frame to match.
    smoothDelta_ = s.smoothDeltaTime;
}

void Engine::setAppPaused(bool paused) {
    // Goes through the usual walk, so components that are disabled, inactive or not yet started
    // are not told; the systems hear of it afterwards.
    forEachIn(Moment::AppPause, [paused](Component& c) { c.onAppPause(paused); });
    for (auto& s : systems_)
        s.system->appPaused(paused);
}

} // namespace wr
