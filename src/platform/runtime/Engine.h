#pragma once
// The engine: clocks, objects and scenes, the frame loop and its services.
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/Time.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace wr {

/// Progress of a scene loaded in the background.
struct SceneLoad {
    std::string name;
    float progress = 0; ///< 0..1; reaches 1 in the frame the scene switches
    bool isDone = false;
    bool failed = false;
};

class Engine {
  public:
    explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<FixedClock>(),
                    std::filesystem::path resourceRoot = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The engine in use (there is one at a time).
    static Engine& current();
    static Engine* currentIfAny();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    /// Sets the global time scale (negative values become 0).
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    RoutineScheduler& scheduler() { return scheduler_; }
    Resources& resources() { return resources_; }
    Clock& clock() { return *clock_; }
    /// Replaces the source of real time (a fixed capture frame rate, tests).
    void setClock(std::unique_ptr<Clock> clock) {
        if (clock) clock_ = std::move(clock);
    }

    /// Real seconds the clock gave this frame (unrounded, as the sums used them).
    double realFrameSeconds() const { return realFrameSeconds_; }
    /// The clock values now (a replay records them where a run starts).
    ClockState clockState() const;
    /// Puts the clock values back (a replay, before the scene of its run loads).
    void restoreClockState(const ClockState& state);

    // ---- services ----
    template <class T, class... A> T& addSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        systems_.push_back({typeid(T), std::move(s)});
        return ref;
    }
    template <class T> T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }

    // ---- objects ----
    /// New empty object under `parent` (nullptr: root of the active scene).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// Copies a template; nullptr (and an error line) when it is missing or invalid.
    GameObject* instantiate(const Template& t, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& t, Vec3 position, Quat rotation,
                            GameObject* parent = nullptr);
    /// Copies a live object with its children and components.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// Destroys at the end of the frame (the object stops being found at once).
    void destroy(GameObject& object);
    /// Destroys after `delaySeconds` of game time.
    void destroy(GameObject& object, float delaySeconds);
    void destroy(Component& component);
    /// Destroys now; inside a frame it behaves like destroy() so no moment sees freed memory.
    void destroyImmediate(GameObject& object);
    /// Marks a root object (or the root of `object`) to survive scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // ---- finding ----
    /// Active object by name or "Root/Child" path, or nullptr.
    GameObject* find(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachObject([&](GameObject& o) {
            if (found || (!includeInactive && !o.activeInHierarchy()) || o.destroyRequested())
                return;
            found = o.getComponent<T>();
        });
        return found;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject([&](GameObject& o) {
            if ((!includeInactive && !o.activeInHierarchy()) || o.destroyRequested()) return;
            for (auto* c : o.getComponents<T>())
                out.push_back(c);
        });
        return out;
    }
    /// Visits every live object: active scene first, then the persistent ones, depth first.
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    // ---- scenes ----
    /// Build list names: index i holds the scene at build index i.
    const std::vector<std::string>& buildList() const { return buildList_; }
    /// The scene names of the build list in `resources`, in order (an error line for what
    /// cannot be read), as an engine on them loads it.
    static std::vector<std::string> readBuildList(Resources& resources);
    int buildIndexOf(std::string_view name) const;
    const Scene& activeScene() const { return *active_; }
    /// Switches to the scene at the end of this frame.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    /// Loads in the background; the scene switches at the end of a later frame.
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    /// Switches now (start-up and tests). False (with an error line) when the file is bad.
    bool loadSceneNow(std::string_view name);
    /// Builds objects from a JSON scene document into the active scene (tests, tools).
    bool loadSceneJson(const nlohmann::json& doc, std::string_view file);

    // ---- frame loop ----
    /// Runs one frame in the engine's frame order (or a held frame, see setFrameHold), then
    /// the catch-up frames asked for.
    void frame();
    /// While `hold` returns true, a frame only lets the services take live input (heldFrame)
    /// and redraws: no clocks, physics, moments or routines (a paused or slowed replay).
    /// An empty function ends holding.
    void setFrameHold(std::function<bool()> hold) { frameHold_ = std::move(hold); }
    /// After the current frame, runs `n` more frames without drawing (seeking in a replay).
    void requestCatchUp(long n) { catchUpFrames_ = n > 0 ? n : 0; }
    void runFrames(long n) {
        for (long i = 0; i < n; ++i)
            frame();
    }
    /// Tells every component the app was paused or resumed.
    void setAppPaused(bool paused);
    /// Asks the app to end (the window closed, QUIT): the quit guard, when one is set, may hold
    /// it back to ask the player first (unsaved work); quitNow() ends it regardless.
    void requestQuit() {
        if (!quitGuard_ || quitGuard_()) quitRequested_ = true;
    }
    void quitNow() { quitRequested_ = true; }
    /// The one quit guard: returns true to let the app end. An empty function removes it.
    void setQuitGuard(std::function<bool()> guard) { quitGuard_ = std::move(guard); }
    bool quitRequested() const { return quitRequested_; }
    /// Called once before teardown by the app shell (quit moments).
    std::vector<std::function<void()>>& quitHandlers() { return quitHandlers_; }

    /// Runs `fn` for every component (of live, active-in-hierarchy objects) that is enabled.
    void forEachEnabled(const std::function<void(Component&)>& fn);

    // internal, used by GameObject and Component
    /// Some object's activation, parent or destruction changed: cached activeInHierarchy
    /// answers are worked out again.
    void hierarchyChanged() { ++hierarchyEpoch_; }
    uint64_t hierarchyEpoch() const { return hierarchyEpoch_; }
    void notifyChanged(GameObject& o);
    /// The set of components or their order changed: the frame list is rebuilt when next used.
    void invalidateComponentList() { componentListDirty_ = true; }
    void queueStart(Component& c) { startQueue_.push_back(Ref<Component>(&c)); }
    Scene& sceneFor(GameObject* parent);
    std::unique_ptr<GameObject> detachForReparent(GameObject& o) { return detach(o); }
    bool isPersistentRoot(const GameObject& root) const;
    /// Adds built roots to the scene of `parent` (or the active scene) and runs their moments.
    void adopt(std::vector<std::unique_ptr<GameObject>> roots, GameObject* parent);

  private:
    /// Reads the scene order from resources/scenes/build_list.json (an error line when missing).
    void loadBuildList();
    /// Builds a template's object tree (not yet in a scene); nullptr after logging errors.
    std::unique_ptr<GameObject> buildTemplate(const Template& t);
    /// Puts a built tree under `parent` (or the active scene) and runs its moments.
    GameObject* place(std::unique_ptr<GameObject> obj, GameObject* parent);
    void runFrame(bool draw);
    void rebuildComponentLists();
    /// Calls `fn` on every enabled, started component of an active object whose type
    /// implements `m`, in scene order.
    template <class Fn> void forEachIn(Moment m, Fn fn);
    void heldFrame();
    void runPhysicsSteps();
    void runStarts();
    void flushDestroyed();
    void switchScene(const std::string& name);
    void freeObject(std::unique_ptr<GameObject> obj);
    void destroyTree(GameObject& o);
    std::unique_ptr<GameObject> detach(GameObject& o);

    std::unique_ptr<Clock> clock_;
    Time time_;
    Resources resources_;
    RoutineScheduler scheduler_;
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<SystemSlot> systems_;
    std::vector<std::string> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct Pending {
        std::string name;
        std::shared_ptr<SceneLoad> progress;
        int framesLeft;
    };
    std::optional<Pending> pendingScene_;
    std::vector<Component*> componentList_;
    std::array<std::vector<Component*>, kMomentCount> momentLists_;
    /// The copy of a moment's list being walked (moments may add components meanwhile).
    std::array<std::vector<Component*>, kMomentCount> momentPasses_;
    std::array<bool, kMomentCount> momentWalking_{};
    uint64_t hierarchyEpoch_ = 1;
    bool componentListDirty_ = true;
    bool inFrame_ = false;
    double physicsAccumulator_ = 0;
    float smoothDelta_ = 0;
    double realFrameSeconds_ = 0;
    std::function<bool()> frameHold_;
    long catchUpFrames_ = 0;
    bool quitRequested_ = false;
    std::function<bool()> quitGuard_;
    std::vector<std::function<void()>> quitHandlers_;
};

/// Shorthand for Engine::current().
inline Engine& engine() {
    return Engine::current();
}

} // namespace wr
