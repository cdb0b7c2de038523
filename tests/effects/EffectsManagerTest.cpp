/*
 * Plays sounds through the effects manager on a real engine with a silent output and a fixed
 * clock, and checks when a request yields a player and when it yields null. Each test builds its
 * own rig, moves game time to a chosen moment, makes requests and follows the returned player
 * until it goes back to the pool. The sound switch is static and outlives an engine, so the rig
 * clears it at both ends. Most tests first run past the opening second, in which one-shots are
 * held back.
 */
#include "effects/EffectsManager.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace wr {
namespace {

constexpr double kFrame = 0.25; // game and real seconds per frame: times stay exact
constexpr double kClipSeconds = 0.5;

/// An engine over a temporary resource folder: half-second clips, the shipped sound player
/// template, and the scenes "Menu" and "LV0".
class EffectsRig {
  public:
    // The files are laid out before the engine and its audio system are made over them. The six
    // default clips are the number the loading test expects.
    explicit EffectsRig(std::vector<std::string> clips = {"scream_0", "9928", "purchase",
                                                          "no-money", "crash",
                                                          "background-music"}) {
        auto root = dir_.path();
        for (auto& c : clips)
            test::writeToneWav(root / "Sounds", c, kClipSeconds);
        for (const char* scene : {"Menu", "LV0"}) {
            std::string doc = R"({"objects": []})";
            test::writeFile(root / "scenes" / (std::string(scene) + ".json"),
                            std::vector<uint8_t>(doc.begin(), doc.end()));
        }
        std::filesystem::create_directories(root / "SoundsManagement");
        // A default Resources finds the shipped template, which is copied into the temporary
        // folder. copy_file does not create parent folders, so the line above has to come first.
        std::filesystem::copy_file(Resources().pathOf(EffectsManager::kSoundInstancePath),
                                   root / "SoundsManagement" / "SoundInstance.json");
        engine_ = std::make_unique<Engine>(std::make_unique<FixedClock>(kFrame), root);
        engine_->addSystem<AudioSystem>(*engine_, root / "Sounds",
                                        std::make_unique<SilentAudioOutput>());
        // A fixed seed makes the random draws the same on each run, so the tests that count them
        // can't fail by chance.
        Random::seed(7);
        EffectsManager::soundSwitch = nullptr;
        engine_->loadSceneNow("LV0");
    }
    ~EffectsRig() { EffectsManager::soundSwitch = nullptr; }

    Engine& engine() { return *engine_; }
    EffectsManager& effects() { return *EffectsManager::instance(); }
    /// Runs frames until the game time reaches `seconds`.
    void runUntil(double seconds) {
        // The small margin absorbs rounding. Nothing runs if the time is already reached, so two
        // requests with the same time fall in one frame. Game time has to be moving: at time scale
        // 0 this would not end.
        while (engine_->time().time + 1e-9 < seconds)
            engine_->frame();
    }

  private:
    // Declared before the engine so that it is destroyed after it; the folder outlasts the engine
    // that uses it.
    test::TempDir dir_;
    std::unique_ptr<Engine> engine_;
};

TEST(EffectsManager, LoadsEveryClipWithItsFirstStartHeldBackOneSecond) {
    EffectsRig rig;
    auto& fx = rig.effects();
    EXPECT_EQ(fx.sounds.size(), 6u);
    for (auto& [name, clip] : fx.sounds) {
        EXPECT_EQ(clip->name, name);
        // This is the one-second hold that the first case of the rate limit test runs into.
        EXPECT_EQ(fx.soundsPlayDelays.at(name), 1.0f);
    }
    EXPECT_EQ(fx.soundInstanceTemplate.path, "SoundsManagement/SoundInstance");
}

TEST(EffectsManager, OneClipNameStartsOnlyOutsideItsRateLimitWindow) {
    struct Request {
        double at; // game seconds
        const char* name;
        float timeDelay;
        bool plays;
    };
    struct Case {
        const char* what;
        std::vector<Request> requests;
    };
    // A request plays only when the time is strictly later than the last start, or the first
    // second, plus its own delay. For "9928" that is 1 + 0.5, so 1.5 is refused and 1.75 plays. In
    // the refused-request case, a window moved to 2.25 would end at 2.75 and block the last
    // request; it plays because the window still counts from 2.
    const Case cases[] = {
        {"the first second plus the delay is held back",
         {{1.25, "9928", 0.5f, false}, {1.5, "9928", 0.5f, false}, {1.75, "9928", 0.5f, true}}},
        {"the same name twice in one frame plays once, another name plays too",
         {{2, "scream_0", 0.5f, true}, {2, "scream_0", 0.5f, false}, {2, "9928", 0.5f, true}}},
        {"exactly the delay later is still too early",
         {{2, "crash", 0, true},
          {2, "crash", 0, false},
          {2.5, "crash", 0.5f, false},
          {2.75, "crash", 0.5f, true}}},
        {"a refused request does not move the window",
         {{2, "crash", 0, true}, {2.25, "crash", 1, false}, {2.75, "crash", 0.5f, true}}},
        {"a name that is not a clip", {{3, "no_such_clip", 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig per case, because the windows of earlier requests would otherwise carry
        // over.
        EffectsRig rig;
        for (const Request& r : c.requests) {
            rig.runUntil(r.at);
            SoundPlayerInstance* p = rig.effects().PlaySoundOnce(r.name, {}, r.timeDelay);
            EXPECT_EQ(p != nullptr, r.plays) << r.name << " at " << r.at;
        }
    }
}

TEST(EffectsManager, TheMenuSceneAndTheSoundSwitchSilenceRequests) {
    struct Case {
        const char* scene;
        bool soundOn;
        std::map<std::string, bool> plays;
    };
    // In the menu only the two shop sounds get through, and the switch overrides the scene: when
    // it is off, nothing plays anywhere.
    const Case cases[] = {
        {"Menu", true, {{"purchase", true}, {"no-money", true}, {"scream_0", false}}},
        {"Menu", false, {{"purchase", false}, {"no-money", false}, {"scream_0", false}}},
        {"LV0", false, {{"purchase", false}, {"scream_0", false}}},
        {"LV0", true, {{"purchase", true}, {"scream_0", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << (c.soundOn ? ", sound on" : ", sound off"));
        EffectsRig rig;
        ASSERT_TRUE(rig.engine().loadSceneNow(c.scene));
        EffectsManager::soundSwitch = [&] { return c.soundOn; };
        // Gets past the first-second hold, so a null below can only come from the scene or the
        // switch.
        rig.runUntil(2);
        for (auto& [name, expected] : c.plays)
            EXPECT_EQ(rig.effects().PlaySoundOnce(name, {}, 0) != nullptr, expected) << name;
        // Loops skip the scene rule but not the switch.
        EXPECT_EQ(rig.effects().PlaySoundLoop("scream_0", {}, 0) != nullptr, c.soundOn);
    }
}

TEST(EffectsManager, RandomNamesComeEvenlyFromTheirLists) {
    EffectsRig rig;
    struct Case {
        std::function<std::string()> draw;
        std::set<std::string> names;
    };
    auto& fx = rig.effects();
    const Case cases[] = {
        {[&] { return fx.GetPlayerRandomScreamSoundName(); },
         {"scream_0", "scream_2", "scream_3", "9928", "9929", "9930", "9931", "9932", "9937",
          "9938", "9939", "9940"}},
        {[&] { return fx.GetPlayerRandomImpactSoundName(); },
         {"impact_4", "impact_5", "impact_3", "impact_1"}},
    };
    for (const Case& c : cases) {
        std::map<std::string, int> counts;
        // A hundred draws per name makes 100 the expected count for each, whatever the list's
        // length. The bounds of 60 and 140 lie about four standard deviations away. Only names are
        // drawn, so the clips need not exist in the rig.
        const int draws = 100 * int(c.names.size());
        for (int i = 0; i < draws; ++i)
            counts[c.draw()] += 1;
        EXPECT_EQ(counts.size(), c.names.size());
        for (auto& [name, n] : counts) {
            EXPECT_TRUE(c.names.count(name)) << name;
            EXPECT_GT(n, 60) << name;
            EXPECT_LT(n, 140) << name;
        }
    }
}

TEST(EffectsManager, AOneShotKeepsItsPlayerForTheClipOverThePitchPlusHalfASecond) {
    struct Case {
        float pitch;
        float timeScale; // the return counts real time, so a pause does not hold it
        double keptSeconds;
    };
    // A lower pitch stretches the clip: 0.5 s at pitch 0.5 lasts 1 s, plus 0.5 s makes 1.5 s or 6
    // frames of 0.25 s, against 4 frames at pitch 1. The last case stops game time and must still
    // take 6.
    const Case cases[] = {{1, 1, kClipSeconds + 0.5},
                          {0.5f, 1, 2 * kClipSeconds + 0.5},
                          {0.5f, 0, 2 * kClipSeconds + 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
        EffectsRig rig;
        rig.runUntil(2);
        SoundPlayerInstance* p = rig.effects().PlaySoundOnce("crash", {0.3f, c.pitch}, 0);
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->audioSource->volume, 0.3f);
        EXPECT_FLOAT_EQ(p->audioSource->pitch, c.pitch);
        EXPECT_FALSE(p->audioSource->loop);
        EXPECT_TRUE(p->audioSource->isPlaying());
        rig.engine().setTimeScale(c.timeScale);
        Ref<SoundPlayerInstance> player(p);
        int framesOut = 0;
        // The player turns inactive when it returns to the pool; the limit of 100 frames ends the
        // loop if that does not happen.
        while (player->gameObject().activeSelf() && framesOut < 100) {
            rig.engine().frame();
            ++framesOut;
        }
        EXPECT_EQ(framesOut, int(c.keptSeconds / kFrame));
        ASSERT_TRUE(player);
        EXPECT_FALSE(player->audioSource->isPlaying());
        // Idle players are grouped by their object's name, so the name is the key to the count.
        EXPECT_EQ(rig.effects().pool().idleCount(player->gameObject().name()), 1u);
    }
}

TEST(EffectsManager, PlayersAreReusedAndOnlyBusyOnesAreAddedTo) {
    EffectsRig rig;
    rig.runUntil(2);
    auto& fx = rig.effects();
    SoundPlayerInstance* first = fx.PlaySoundOnce("crash", {}, 0);
    SoundPlayerInstance* second = fx.PlaySoundOnce("9928", {}, 0);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second); // both busy at once
    // Both players were due back after one second, at 3, so they are idle again and the rate limit
    // windows have passed.
    rig.runUntil(4);
    EXPECT_EQ(fx.PlaySoundOnce("crash", {}, 0), first); // the oldest idle one comes back
    EXPECT_EQ(fx.PlaySoundOnce("9928", {}, 0), second);
    EXPECT_EQ(rig.engine().findObjectsOfType<SoundPlayerInstance>(true).size(), 2u);
}

TEST(EffectsManager, APlayerThePoolRefusesIsReportedAndDestroyed) {
    EffectsRig rig;
    auto& pool = rig.effects().pool();
    std::vector<Ref<SoundPlayerInstance>> players;
    // The inclusive bound takes one player more than a group may hold idle, so the pushes below
    // fill the group and the last one is refused.
    for (size_t i = 0; i <= SoundPlayerPool::kMaxIdlePerGroup; ++i)
        players.emplace_back(pool.take(rig.effects().soundInstanceTemplate));
    LogCapture::clear();
    for (auto& p : players)
        p->Push();
    EXPECT_EQ(LogCapture::count("Failed push!"), 1);
    // The refused player is gone only after a frame has run; its Ref then tests false, while the
    // others stay in the pool.
    rig.engine().frame();
    EXPECT_FALSE(players.back());
    EXPECT_EQ(pool.idleCount(players.front()->gameObject().name()),
              SoundPlayerPool::kMaxIdlePerGroup);
}

TEST(EffectsManager, LoopsHaveNoRateLimitAndStayOutOfThePool) {
    EffectsRig rig;
    auto& fx = rig.effects();
    // No time has been run yet, so a one-shot would still be held back here; both loops start at
    // once, even with the same clip.
    SoundPlayerInstance* a = fx.PlaySoundLoop("crash", {0.5f, 1}, 0);
    SoundPlayerInstance* b = fx.PlaySoundLoop("crash", {0.5f, 1}, 0);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Twenty times the clip's length: a one-shot would have gone back to the pool long before.
    rig.runUntil(10);
    EXPECT_TRUE(a->audioSource->isPlaying());
    EXPECT_TRUE(a->gameObject().activeSelf());

    fx.PlayMusic();
    Ref<SoundPlayerInstance> music = fx.musicPlayer;
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->audioSource->loop);
    EXPECT_FLOAT_EQ(music->audioSource->volume, 0.04f);
    EXPECT_EQ(music->audioSource->clip, "background-music");
    fx.PlayMusic(); // already playing: no second player
    EXPECT_EQ(fx.musicPlayer, music);
}

TEST(EffectsManager, MissingTemplateOrAudioLeavesRequestsEmptyButTheGameRunning) {
    {
        test::TempDir bare;
        Engine engine(std::make_unique<FixedClock>(kFrame), bare.path());
        engine.addSystem<AudioSystem>(engine, bare.path() / "Sounds",
                                      std::make_unique<SilentAudioOutput>());
        test::writeToneWav(bare.path() / "Sounds", "crash", kClipSeconds);
        LogCapture::clear();
        // The log is cleared just before this call, so the message found below was logged while
        // the manager was being fetched.
        auto& fx = *EffectsManager::instance();
        EXPECT_TRUE(LogCapture::contains("SoundsManagement/SoundInstance"));
        // Twelve frames make 3 s, past the first-second hold, so the null comes from the missing
        // template and not from the rate limit.
        engine.runFrames(12);
        EXPECT_EQ(fx.PlaySoundOnce("crash", {}, 0), nullptr);
        engine.frame();
    }
    // The block above has already destroyed its engine, so the manager fetched here belongs to
    // this one, which has no audio system.
    Engine noAudio;
    LogCapture::clear();
    auto& fx = *EffectsManager::instance();
    EXPECT_TRUE(LogCapture::contains("no audio system"));
    EXPECT_EQ(fx.PlaySoundOnce("crash", {}, 0), nullptr);
}

} // namespace
} // namespace wr
