// The crash against its model: the first level's scripted crash (gas held from 0.5 s) and the
// raw Box2D model of the same scene (bench/support/ReferenceScene.h) run in turns in one
// process. For both: Box2D's own step time over the crash step and the second after it; for
// the game also the wall time of the frames in that second (the hitch players see) and the
// collision pieces and contacts the wreck makes. Prints each figure beside its target.
//
// Run: build/bench_crash_step [--repeats 5]
#include "app/App.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/World.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ProcessState.h"
#include "support/ReferenceScene.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kModelSteps = 1000;
constexpr int kWindowSteps = 50; // one second of 0.02 s steps from the crash on
constexpr long kFrameLimit = 60 * 60;
constexpr int kBodyJump = 5;         // bodies added in one step that mark the break-up
constexpr long kSettleFrames = 60;   // the level and its vehicle are built in the first second
constexpr double kTargetRatio = 2.0; // the worst step against the model's
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

struct Window {
    std::vector<double> stepMs;  // Box2D step times from the crash step on
    std::vector<double> frameMs; // game only: frame wall times over the same second
    double crashFrameMs = 0;     // game only: the frame that broke the vehicle apart
    int peakContacts = 0;
    int peakFixtures = 0;
    int bodies = 0;
    bool crashed = false;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

int fixtureCount(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            ++n;
    return n;
}

void noteWorld(Window& w, b2World& world) {
    w.peakContacts = std::max(w.peakContacts, world.GetContactCount());
    w.peakFixtures = std::max(w.peakFixtures, fixtureCount(world));
}

Window runModel() {
    bench::reference::Scene s;
    Window w;
    int crashStep = -1;
    for (int i = 0; i < kModelSteps; ++i) {
        if (s.step(i)) crashStep = i + 1; // the first step with the parts free
        if (crashStep < 0 || i < crashStep) continue;
        if (i >= crashStep + kWindowSteps) break;
        w.stepMs.push_back(s.world().GetProfile().step);
        noteWorld(w, s.world());
    }
    w.crashed = crashStep >= 0;
    w.bodies = s.world().GetBodyCount();
    return w;
}

Window runGame(const std::filesystem::path& dir, int repeat) {
    wr::ProcessState::reset(); // as at a launch
    wr::LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "none";
    o.scene = "LV0";
    o.seed = 7;
    o.dataDir = (dir / ("data" + std::to_string(repeat))).string();
    o.inputScript = (dir / "gas.txt").string();
    wr::GameSession session(o);
    Window w;
    if (!session.start()) return w;
    auto* physics = wr::PhysicsWorld::current();
    b2World& world = physics->impl().b2();
    long steps = physics->stepCount();
    int bodies = physics->bodyCount();
    int windowLeft = -1; // steps of the window still to record (-1: before the crash)
    for (long f = 0; f < kFrameLimit && windowLeft != 0; ++f) {
        auto t0 = Clock::now();
        if (session.run(1, true) == 0) break;
        double frameMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (windowLeft > 0) w.frameMs.push_back(frameMs);
        if (physics->stepCount() == steps) continue;
        steps = physics->stepCount();
        if (windowLeft > 0) {
            w.stepMs.push_back(world.GetProfile().step);
            noteWorld(w, world);
            --windowLeft;
        }
        if (windowLeft < 0 && f > kSettleFrames && physics->bodyCount() >= bodies + kBodyJump) {
            windowLeft = kWindowSteps; // the bodies came this step: the next one carries them
            w.frameMs.push_back(frameMs);
            w.crashFrameMs = frameMs;
            w.crashed = true;
        }
        bodies = physics->bodyCount();
    }
    w.bodies = physics->bodyCount();
    return w;
}

struct Figures {
    std::vector<double> median, worst, crashFrame, frameWorst, framesOver;
    int contacts = 0, fixtures = 0, bodies = 0;
    void add(const Window& w) {
        median.push_back(percentile(w.stepMs, 0.5));
        worst.push_back(percentile(w.stepMs, 1.0));
        crashFrame.push_back(w.crashFrameMs);
        frameWorst.push_back(percentile(w.frameMs, 1.0));
        framesOver.push_back(static_cast<double>(std::count_if(
            w.frameMs.begin(), w.frameMs.end(), [](double ms) { return ms > kFrameBudgetMs; })));
        contacts = w.peakContacts;
        fixtures = w.peakFixtures;
        bodies = w.bodies;
    }
};

int repeatsFrom(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--repeats") == 0) return std::max(1, std::atoi(argv[i + 1]));
    return 5;
}

} // namespace

int main(int argc, char** argv) {
    const int repeats = repeatsFrom(argc, argv);
    auto dir =
        std::filesystem::temp_directory_path() / ("wr_bench_crash_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "gas.txt") << "0.5 press gas\n";
    wr::LogCapture::setEcho(false);
    Figures model, game;
    bool ok = true;
    for (int r = 0; r < repeats; ++r) {
        Window m = runModel();
        Window g = runGame(dir, r);
        ok = ok && m.crashed && g.crashed;
        model.add(m);
        game.add(g);
    }
    std::filesystem::remove_all(dir);
    if (!ok) {
        std::fprintf(stderr, "FAIL: a run ended without its crash; no figures\n");
        return 1;
    }
    double mMed = percentile(model.median, 0.5), gMed = percentile(game.median, 0.5);
    double mMax = percentile(model.worst, 0.5), gMax = percentile(game.worst, 0.5);
    std::printf("# scene LV0 (gas from 0.5 s) beside its model, build %s, 1 thread; %d paired "
                "repeats; Box2D step times over the crash step and the second after\n",
                WR_BUILD_TYPE, repeats);
    std::printf("%-34s %10s %10s %8s %8s\n", "", "model", "game", "ratio", "target");
    std::printf("%-34s %10.3f %10.3f %8.2f    <= %.2f\n", "median step ms (crash + 1 s)", mMed,
                gMed, gMed / mMed, kTargetRatio);
    std::printf("%-34s %10.3f %10.3f %8.2f    <= %.2f\n", "worst step ms (crash + 1 s)", mMax, gMax,
                gMax / mMax, kTargetRatio);
    std::printf("%-34s %10d %10d\n", "peak contacts", model.contacts, game.contacts);
    std::printf("%-34s %10d %10d\n", "peak fixtures", model.fixtures, game.fixtures);
    std::printf("%-34s %10d %10d\n", "bodies after the crash", model.bodies, game.bodies);
    std::printf("%-34s %10s %10.2f %8s %8s\n", "headless frame ms breaking the car", "",
                percentile(game.crashFrame, 0.5), "", "<= 16.7");
    std::printf("%-34s %10s %10.2f %8s %8s\n", "worst headless frame ms (crash+1s)", "",
                percentile(game.frameWorst, 0.5), "", "<= 16.7");
    std::printf("%-34s %10s %10.0f\n", "headless frames over 16.7 ms", "",
                percentile(game.framesOver, 0.5));
    bool met = gMed / mMed <= kTargetRatio && gMax / mMax <= kTargetRatio;
    std::printf("crash step ratio goal: %s\n", met ? "met" : "NOT met");
    return 0;
}
