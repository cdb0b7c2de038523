#pragma once
// What every engine test sets up the same way: a throw-away data folder, one headless engine at
// a time with a fixed frame time (on that folder or on the shipped resources, settings in memory
// when asked), or a whole game session on the folder; the game's process-wide counters and the
// log capture back at a fresh start; lookups of scene objects; frames through the engine's own
// frame loop, the one the game runs.
#include "app/App.h"
#include "core/EventDispatcher.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "platform/runtime/Time.h"
#include "platform/settings/NullSettingsStore.h"
#include "race/CurrentScoreListener.h"
#include "support/PostsSince.h"
#include "support/SeenTours.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

namespace wr::test {

/// Real seconds per frame of a headless run of the game (LaunchOptions::frameSeconds).
inline constexpr double kGameFrame = 1.0 / 60.0;
/// A frame as long as one physics step: every frame runs exactly one step.
inline constexpr double kPhysicsFrame = kDefaultFixedDeltaTime;

/// How a fixture's engine is made.
struct EngineSetup {
    double frameSeconds = kGameFrame;
    bool shippedResources = false; ///< the game's own resources instead of the data folder
    bool memorySettings = false;   ///< a fresh in-memory settings store, current while alive
};

class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        resetCounters();
        posts_.restart();
        LogCapture::clear();
    }
    /// The engine closed and the keys, buttons and pointer a test pressed let go, so the next
    /// test starts from a quiet input.
    void TearDown() override {
        closeEngine();
        Input::reset();
    }
    ~EngineFixture() override { closeEngine(); }

    // ---- the data folder ----
    /// Writes empty scenes named `names` and the shipped build list, so build indexes are the
    /// game's own.
    void writeEmptyScenes(std::initializer_list<const char*> names) {
        for (const char* s : names)
            dir_.write(std::string("scenes/") + s + ".json", R"({"objects": []})");
        dir_.copyShippedBuildList();
    }
    /// Copies shipped resource folders or files ("UI", "project/PhysicsSettings.json") into the
    /// data folder.
    void copyShipped(std::initializer_list<const char*> paths) {
        namespace fs = std::filesystem;
        for (const char* path : paths) {
            fs::create_directories((dir_.path() / path).parent_path());
            fs::copy(fs::path(WR_RESOURCES_DIR) / path, dir_.path() / path,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    /// Writes a resource (path without ".json") into the data folder.
    void writeResource(const std::string& path, const nlohmann::json& doc) {
        dir_.writeJson(path + ".json", doc);
    }

    // ---- the engine ----
    /// A new engine as `setup` says, replacing any earlier engine or session; the log starts
    /// empty after it.
    Engine& makeEngine(EngineSetup setup = {}) {
        closeEngine();
        auto clock = std::make_unique<FixedClock>(setup.frameSeconds);
        clock_ = clock.get();
        frameSeconds_ = setup.frameSeconds;
        engine_ = std::make_unique<Engine>(
            std::move(clock), setup.shippedResources ? std::filesystem::path() : dir_.path());
        if (setup.memorySettings) engine_->addSystem<NullSettingsStore>();
        LogCapture::clear();
        return *engine_;
    }
    /// Launch options of a headless, muted game on the data folder's "data" subfolder.
    LaunchOptions launchOptions(const std::string& scene) const {
        LaunchOptions o;
        o.headless = true;
        o.mute = true;
        o.scene = scene;
        o.dataDir = (dir_.path() / "data").string();
        return o;
    }
    /// A game session with every service, not yet started, replacing any earlier engine or
    /// session. With `toursSeen` the levels' first-time previews count as seen (the test is
    /// about the play).
    void makeSession(const LaunchOptions& options, bool toursSeen = true) {
        closeEngine();
        if (toursSeen) markToursSeen(options.dataDir);
        frameSeconds_ = options.frameSeconds;
        session_ = std::make_unique<GameSession>(options);
    }
    /// makeSession(), then its start scene loaded; fails the test when it cannot be.
    void startSession(const LaunchOptions& options, bool toursSeen = true) {
        makeSession(options, toursSeen);
        ASSERT_TRUE(session_->start()) << lastLogLine();
    }
    /// Ends the engine or session (its quit moments run) and puts the process-wide counters
    /// back at a fresh start; the log keeps what the engine wrote.
    void closeEngine() {
        session_.reset();
        engine_.reset();
        clock_ = nullptr;
        resetCounters();
        posts_.restart();
    }

    Engine& engine() { return session_ ? session_->engine() : *engine_; }
    GameSession& session() { return *session_; }
    /// The fixed clock of an engine made by makeEngine(); its step can be changed per frame.
    FixedClock& clock() { return *clock_; }

    // ---- scenes ----
    /// Opens the scene `name` now; fails the test with the last log line when it cannot.
    void openScene(const std::string& name) {
        ASSERT_TRUE(engine().loadSceneNow(name)) << lastLogLine();
    }
    /// Builds `objects` (a list, or one object) into the active scene; fails the test with the
    /// last log line when the document is bad.
    void loadObjects(const nlohmann::json& objects, const std::string& file = "test.json") {
        nlohmann::json list = objects.is_array() ? objects : nlohmann::json::array({objects});
        ASSERT_TRUE(engine().loadSceneJson({{"objects", list}}, file)) << lastLogLine();
    }
    /// An active object by name or "Root/Child" path.
    GameObject& find(const std::string& path) {
        GameObject* o = engine().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    /// An object by path under an active root, active or not ("Canvas/ShopPn").
    GameObject& object(const std::string& path) {
        auto slash = path.find('/');
        GameObject* root = engine().find(path.substr(0, slash));
        GameObject* o =
            root && slash != std::string::npos ? root->findChild(path.substr(slash + 1)) : root;
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    /// The `T` of the object at `path` (active or not).
    template <class T> T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

    // ---- frames ----
    /// Runs `n` frames: a session's own run loop when there is one, else the engine's frames.
    void runFrames(long n) {
        if (session_)
            session_->run(n, false);
        else
            engine().runFrames(n);
    }
    /// Runs frames for `seconds` of real time.
    void runSeconds(double seconds) { runFrames(std::lround(seconds / frameSeconds_)); }
    double frameSeconds() const { return frameSeconds_; }

    // ---- process-wide records ----
    /// Posts of `id` since the fixture began (or since countPostsFromNow()).
    long posts(EventID id) const { return posts_(id); }
    /// posts() counts from now on.
    void countPostsFromNow() { posts_.restart(); }
    /// The text of the last captured log line ("" when none), for failure messages.
    static std::string lastLogLine() {
        return LogCapture::lines().empty() ? "" : LogCapture::lines().back().text;
    }

    TempDir dir_;

  private:
    PostsSince posts_;
    /// The process state (event and score counters among it) as at a launch.
    static void resetCounters() { ProcessState::reset(); }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GameSession> session_;
    FixedClock* clock_ = nullptr;
    double frameSeconds_ = kGameFrame;
};

} // namespace wr::test
