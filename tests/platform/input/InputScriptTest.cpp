/*
 * Checks input scripts in two stages: text is parsed into timed events, or into errors that carry
 * file and line, and the events are then replayed through an engine's frame loop. The replay tests
 * share a fixture that adds an InputSystem to its own engine and hands it a script. They then step
 * frames and read the result through the static Input queries, the pointer click channel or the
 * captured log. A script has to be handed over before the frames that should play it.
 */
#include "platform/input/InputScript.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerEvents.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

using K = ScriptEvent::Kind;

TEST(InputScriptParse, GoodLines) {
    auto s = InputScript::parse("# a comment\n"
                                "\n"
                                "0.5 press gas\n"
                                "  1.25\trelease   gas  \n"
                                "0.2 tap Direc\n"
                                "2 click Canvas/Panel Start/Btn Play\n"
                                "3 press Space\r\n"
                                "0.2 tap Reset\n"
                                "4 tap Skill\n"
                                "5 press Left Ctrl\n",
                                "play.txt");
    // The message after << is evaluated only on failure, so errors[0] is not touched while the
    // list is empty.
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    struct Want {
        double time;
        K kind;
        std::string target;
        int line;
    };
    // Sorted by time; equal times keep file order.
    std::vector<Want> want = {{0.2, K::Tap, "Direc", 5},
                              {0.2, K::Tap, "Reset", 8},
                              {0.5, K::Press, "gas", 3},
                              {1.25, K::Release, "gas", 4},
                              {2, K::Click, "Canvas/Panel Start/Btn Play", 6},
                              {3, K::Press, "Space", 7},
                              {4, K::Tap, "Skill", 9},
                              {5, K::Press, "Left Ctrl", 10}};
    // Has to stop the test on a mismatch, because the loop indexes both lists up to want.size().
    ASSERT_EQ(s.events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(s.events[i].time, want[i].time);
        EXPECT_EQ(s.events[i].kind, want[i].kind);
        EXPECT_EQ(s.events[i].target, want[i].target);
        EXPECT_EQ(s.events[i].line, want[i].line);
    }
}

// "1e999" is too large for a double and counts as a bad time. In "1 press Left Control" the key
// "Left" is accepted and only the rest is reported, whereas "Left Ctrl" is one key name.
TEST(InputScriptParse, EachBadLineIsReportedWithItsNumber) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"soon press gas", "bad time \"soon\""},
        {"-1 press gas", "negative"},
        {"1e999 press gas", "bad time"},
        {"1", "missing action"},
        {"1 hold gas", "unknown action \"hold\""},
        {"1 press", "press without a button"},
        {"1 tap gaz", "unknown button \"gaz\""},
        {"1 press gas now", "unexpected \"now\""},
        {"1 press Left Control", "unexpected \"Control\""},
        {"1 click", "click without an object path"},
        {"1.5.2 press gas", "bad time \"1.5.2\""},
    };
    for (auto& [line, message] : bad) {
        SCOPED_TRACE(line);
        // The bad line stands third, after a good line and a comment. The prefix "bad.txt:3: "
        // therefore shows that comments are counted, and the single error shows that the good line
        // raised none.
        auto s = InputScript::parse("0 press gas\n# fine\n" + line + "\n", "bad.txt");
        ASSERT_EQ(s.errors.size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(s.errors[0].rfind("bad.txt:3: ", 0), 0u) << s.errors[0];
        EXPECT_NE(s.errors[0].find(message), std::string::npos) << s.errors[0];
    }
}

TEST(InputScriptParse, MissingFileIsAnError) {
    auto s = InputScript::load("/nonexistent/dir/script.txt");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("/nonexistent/dir/script.txt"), std::string::npos);
}

// Replaying through the engine's frame loop: 60 frames a second of game time.
class ScriptReplay : public ::testing::Test {
  protected:
    void SetUp() override {
        LogCapture::clear();
        system_ = &engine_.addSystem<InputSystem>(engine_, LaunchOptions{});
    }
    // Returns whether the system accepted the script. The name "replay.txt" is what the log checks
    // below expect in front of line numbers.
    bool use(const std::string& text) {
        return system_->useScript(InputScript::parse(text, "replay.txt"));
    }
    Engine engine_;
    InputSystem* system_ = nullptr;
};

TEST_F(ScriptReplay, EventsFireInTheFirstFrameThatReachesTheirTime) {
    ASSERT_TRUE(use("0.1 press gas\n0.5 release gas\n0.5 tap Direc\n"));
    std::vector<long> downFrames, upFrames, direcBoth;
    for (int i = 0; i < 40; ++i) {
        engine_.frame();
        // Read after frame(), so it is the number of the frame whose input state is queried next.
        long f = engine_.time().frameCount;
        if (Input::GetButtonDown("gas")) downFrames.push_back(f);
        if (Input::GetButtonUp("gas")) upFrames.push_back(f);
        if (Input::GetButtonDown("Direc") && Input::GetButtonUp("Direc")) direcBoth.push_back(f);
    }
    EXPECT_EQ(downFrames, (std::vector<long>{6})); // 6/60 s >= 0.1 s
    EXPECT_EQ(upFrames, (std::vector<long>{30}));  // 30/60 s = 0.5 s
    EXPECT_EQ(direcBoth, (std::vector<long>{30})); // a tap shows both in one frame
    EXPECT_FALSE(Input::GetButton("Direc"));
}

TEST_F(ScriptReplay, AButtonIsPressedByNameAndAKeyAsTypedThroughItsBinding) {
    // "brake" presses the button itself; "Space" is the key, which brakes through its binding.
    ASSERT_TRUE(use("0.1 press brake\n0.2 release brake\n0.3 press Space\n0.4 release Space\n"));
    // The button is held in frames 6 to 11 by name and 18 to 23 through the key, six each, which
    // makes the 12 below. Pressing "brake" by name does not hold the key, so spaceHeld has only
    // the second run.
    std::vector<long> braking, spaceHeld;
    for (int i = 0; i < 30; ++i) {
        engine_.frame();
        long f = engine_.time().frameCount;
        if (Input::GetButton("brake")) braking.push_back(f);
        if (Input::GetKey("Space")) spaceHeld.push_back(f);
    }
    ASSERT_FALSE(braking.empty());
    EXPECT_EQ(braking.front(), 6);  // 6/60 s >= 0.1 s
    EXPECT_EQ(braking.back(), 23);  // held until 24/60 s = 0.4 s
    EXPECT_EQ(braking.size(), 12u); // not from 0.2 s to 0.3 s
    EXPECT_EQ(spaceHeld, (std::vector<long>{18, 19, 20, 21, 22, 23}));
}

TEST_F(ScriptReplay, ClicksGoToThePointerChannelAndUnhandledOnesAreErrors) {
    std::vector<std::string> clicked;
    // The return value tells whether the click was handled; false for "Canvas/Missing" is what
    // leads to the logged error.
    int token = PointerEvents::subscribeClicks([&](const std::string& path) {
        clicked.push_back(path);
        return path == "Canvas/Play";
    });
    ASSERT_TRUE(use("0 click Canvas/Play\n0.05 click Canvas/Missing\n"));
    // Five frames are 5/60 s, about 0.083 s, enough to pass the second click at 0.05 s.
    engine_.runFrames(5);
    // The handler refers to the local `clicked`, so it must be unsubscribed before this test
    // returns.
    PointerEvents::unsubscribeClicks(token);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Canvas/Play", "Canvas/Missing"}));
    EXPECT_TRUE(LogCapture::contains("replay.txt:2: click on \"Canvas/Missing\""));
    EXPECT_FALSE(LogCapture::contains("replay.txt:1:"));
}

TEST_F(ScriptReplay, AScriptWithErrorsIsNotUsed) {
    EXPECT_FALSE(use("0 press gas\n1 jump\n"));
    EXPECT_TRUE(LogCapture::contains("replay.txt:2: unknown action \"jump\""));
    EXPECT_TRUE(LogCapture::contains("input script replay.txt is not used"));
    engine_.runFrames(3);
    EXPECT_FALSE(Input::GetButton("gas"));
}

TEST_F(ScriptReplay, FocusLossReleasesHeldInputsAndPausesTheApp) {
    ASSERT_TRUE(use("0 press gas\n"));
    engine_.frame();
    ASSERT_TRUE(Input::GetButton("gas"));
    system_->setFocusLost(true);
    // The release becomes visible as a button-up only in the next frame, while the pause ends
    // below as soon as focus returns, with no frame in between.
    engine_.frame();
    EXPECT_TRUE(Input::GetButtonUp("gas"));
    EXPECT_TRUE(system_->paused());
    system_->setFocusLost(false);
    EXPECT_FALSE(system_->paused());
}

} // namespace
} // namespace wr
