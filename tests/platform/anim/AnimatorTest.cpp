// Clips sampled at their keys, the state machine's triggers and booleans, rebind, clocks.
#include "platform/ui/UiFixture.h"

#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace wr::test {

/// Counts the animation events that reach it.
class AnimProbe : public Component {
  public:
    // Stays at 0 until an event arrives, so the tests can tell an event that fired once from one
    // that repeats.
    int done = 0;
    void Done() { ++done; }
    // Clip events name their operation as text, so Done must be registered under that name for the
    // "Done" event in Pop to reach it.
    static void reflect(TypeBuilder<AnimProbe>& t) { t.op("Done", &AnimProbe::Done); }
};
// Registration lets loadPop create the probe from its "type" string like any other component.
WR_REGISTER_COMPONENT(AnimProbe);

class AnimatorTest : public UiFixture {
  protected:
    // Writes the three resources before any object is loaded. In Pop a track without a path moves
    // the animated object itself, while "Icon" names a child. The Step track holds each value
    // until the next key instead of blending.
    void SetUp() override {
        writeResource("Animations/Test/Pop", nlohmann::json::parse(R"({
            "tracks": [
                {"property": "scale", "keys": [{"t": 0, "v": [0.5, 0.5]}, {"t": 0.2, "v": [1.2, 1.2]},
                                               {"t": 0.3, "v": [1, 1]}]},
                {"path": "Icon", "property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.3, "v": 1}]},
                {"path": "Icon", "property": "position", "interpolation": "Step",
                 "keys": [{"t": 0, "v": [0, -40]}, {"t": 0.1, "v": [0, 0]}]}
            ],
            "events": [{"t": 0.3, "operation": "Done"}]})"));
        // The keys end at 0.5 s, which is the clip length the timings in the state machine test
        // are based on.
        writeResource("Animations/Test/Shake", nlohmann::json::parse(R"({
            "tracks": [{"property": "rotation",
                        "keys": [{"t": 0, "v": 0}, {"t": 0.25, "v": 10}, {"t": 0.5, "v": 0}]}]})"));
        // Shake returns to Idle on exitTime 1, when its clip has played through once, without a
        // condition. The "Any" transition reaches Open from whichever state is current while
        // "open" is true.
        writeResource("Animations/Test/Lock", nlohmann::json::parse(R"({
            "parameters": [{"name": "run", "type": "Trigger"}, {"name": "open", "type": "Bool"}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle"},
                {"name": "Shake", "clip": "Animations/Test/Shake"},
                {"name": "Open", "clip": {"loop": true, "tracks": [
                    {"property": "alpha", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0}]}]}}
            ],
            "transitions": [
                {"from": "Idle", "to": "Shake", "conditions": [{"parameter": "run"}]},
                {"from": "Shake", "to": "Idle", "exitTime": 1},
                {"from": "Any", "to": "Open", "conditions": [{"parameter": "open", "value": true}]},
                {"from": "Open", "to": "Idle", "conditions": [{"parameter": "open", "value": false}]}
            ]})"));
    }
    // The icon starts at (7, 9), a position that no key of the clip uses, so the test can tell
    // whether rebind restored the original or left an animated value.
    void loadPop() {
        loadObjects(canvas({{{"name", "Panel"},
                             {"scale", {0.5, 0.5}},
                             {"components",
                              {{{"type", "RectTransform"}},
                               {{"type", "AnimProbe"}},
                               {{"type", "Animator"}, {"clip", "Animations/Test/Pop"}}}},
                             {"children",
                              {{{"name", "Icon"},
                                {"components",
                                 {{{"type", "RectTransform"}, {"anchoredPosition", {7, 9}}},
                                  {{"type", "UIImage"}}}}}}}}}));
    }
    // The CanvasGroup is there to receive the alpha track of the Open state.
    void loadLock() {
        loadObjects(canvas({{{"name", "Lock"},
                             {"components",
                              {{{"type", "RectTransform"}},
                               {{"type", "CanvasGroup"}},
                               {{"type", "Animator"}, {"controller", "Animations/Test/Lock"}}}}}}));
    }
};

TEST_F(AnimatorTest, ClipIsSampledAtAndBetweenItsKeys) {
    loadPop();
    auto& anim = component<Animator>("Canvas/Panel");
    auto& panel = find("Canvas/Panel").transform();
    auto& icon = component<UIImage>("Canvas/Panel/Icon");
    auto& iconRect = component<RectTransform>("Canvas/Panel/Icon");
    struct Sample {
        float step;
        float scale, alpha, iconY;
        int events;
    };
    // Steps add up, so the rows stand for 0, 0.1, 0.2, 0.25, 0.3 and 0.8 s. At 0.25 s the scale is
    // halfway from 1.2 to 1, so 1.1, and alpha is 0.25 / 0.3 = 5/6. The last row lies beyond the
    // end: the values hold and the event doesn't fire again.
    const Sample samples[] = {
        {0, 0.5f, 0, -40, 0},          {0.1f, 0.85f, 1 / 3.0f, 0, 0}, {0.1f, 1.2f, 2 / 3.0f, 0, 0},
        {0.05f, 1.1f, 5 / 6.0f, 0, 0}, {0.05f, 1, 1, 0, 1},           {0.5f, 1, 1, 0, 1},
    };
    float t = 0;
    for (auto& s : samples) {
        // The animator is stepped by hand, without engine frames, so each sample falls exactly on
        // its intended time.
        anim.update(s.step);
        t += s.step;
        EXPECT_NEAR(panel.localScale().x, s.scale, 1e-4f) << "t=" << t;
        EXPECT_NEAR(icon.color.a, s.alpha, 1e-4f) << "t=" << t;
        EXPECT_FLOAT_EQ(iconRect.anchoredPosition.y, s.iconY) << "t=" << t;
        EXPECT_EQ(component<AnimProbe>("Canvas/Panel").done, s.events) << "t=" << t;
    }

    // Rebind puts back what the animation found, and the clip plays again from its start;
    // a doubled frame rate (shared by every player of the clip) plays it twice as fast.
    anim.rebind();
    EXPECT_FLOAT_EQ(panel.localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(iconRect.anchoredPosition.x, 7);
    EXPECT_FLOAT_EQ(iconRect.anchoredPosition.y, 9);
    EXPECT_FLOAT_EQ(icon.color.a, 1);
    anim.currentClip()->setFrameRate(120);
    // At twice the rate, 0.1 s covers 0.2 s of the clip, where the scale key is 1.2.
    anim.update(0.1f);
    EXPECT_NEAR(panel.localScale().x, 1.2f, 1e-4f);
}

TEST_F(AnimatorTest, TriggersAndBooleansDriveTransitions) {
    loadLock();
    auto& anim = component<Animator>("Canvas/Lock");
    struct Step {
        const char* action; // "trigger X", "bool X 1|0", "" (just time)
        float seconds;
        const char* state;
    };
    const Step steps[] = {
        {"", 0.1f, "Idle"},
        {"trigger run", 0.1f, "Shake"},
        {"", 0.3f, "Shake"}, // 0.4 s of a 0.5 s clip
        {"", 0.2f, "Idle"},  // played through: back, and the trigger was used up
        {"", 0.2f, "Idle"},
        {"bool open 1", 0.1f, "Open"},
        {"trigger run", 0.5f, "Open"}, // no transition from Open on the trigger
        {"bool open 0", 0.1f, "Idle"},
        {"", 0.1f, "Shake"}, // the trigger set during Open was still waiting
    };
    for (auto& s : steps) {
        std::string a = s.action;
        if (a.rfind("trigger ", 0) == 0) anim.setTrigger(a.substr(8));
        // The name lies between the five characters of "bool " and the final space and digit,
        // hence size - 7: "bool open 1" has 11 characters and yields the 4 of "open".
        if (a.rfind("bool ", 0) == 0) anim.setBool(a.substr(5, a.size() - 7), a.back() == '1');
        anim.update(s.seconds);
        EXPECT_EQ(anim.currentStateName(), s.state) << "after \"" << a << "\"";
    }
    // Open loops and stays put while the bool holds: its time keeps growing.
    anim.setBool("open", true);
    // This step makes the transition into Open, and its time isn't added to the new state, so the
    // next step of 1.25 s gives a state time of exactly 1.25.
    anim.update(0.1f);
    anim.update(1.25f);
    // The "Any" transition still has its condition met, but it must not enter Open again from
    // Open, as that would start its time over on each update.
    EXPECT_TRUE(anim.isInState("Open"));
    EXPECT_NEAR(anim.stateTime(), 1.25f, 1e-4f);
    // The clip loops every second, so 1.25 s is sampled at 0.25 s, where alpha has fallen from 1
    // to 0.75.
    EXPECT_NEAR(component<CanvasGroup>("Canvas/Lock").alpha, 0.75f, 1e-4f);

    anim.setTrigger("missing");
    EXPECT_TRUE(LogCapture::contains("no trigger \"missing\""));
    // Disabling returns to the default state.
    anim.setEnabled(false);
    anim.setEnabled(true);
    // Checked before another update, so the result comes from enabling alone and not from a
    // transition.
    EXPECT_TRUE(anim.isInState("Idle"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsKeepPlayingWhilePaused) {
    loadPop();
    auto& anim = component<Animator>("Canvas/Panel");
    // One frame at normal speed gets the clip going before the pause, so that the time held is
    // that of a playing animator.
    runFrames(1);
    engine().setTimeScale(0);
    float before = anim.stateTime();
    runFrames(6);
    EXPECT_FLOAT_EQ(anim.stateTime(), before);
    anim.updateMode = AnimatorUpdateMode::UnscaledTime;
    runFrames(6);
    // Six frames at 60 a second are 0.1 s of real time, counted although the time scale is still
    // 0.
    EXPECT_NEAR(anim.stateTime(), before + 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, MalformedClipIsReportedWithFileAndField) {
    // Three different faults follow: Bad has its second key earlier than its first, Odd names a
    // property that doesn't exist, and None is never written at all. Each must be reported without
    // stopping the others from loading.
    writeResource("Animations/Test/Bad", nlohmann::json::parse(R"({"tracks": [
        {"property": "scale", "keys": [{"t": 0.5, "v": [1, 1]}, {"t": 0.1, "v": [2, 2]}]}]})"));
    writeResource("Animations/Test/Odd", nlohmann::json::parse(R"({"tracks": [
        {"property": "wobble", "keys": [{"t": 0, "v": 1}]}]})"));
    loadObjects(canvas(
        {{{"name", "A"}, {"components", {{{"type", "Animator"}, {"clip", "Animations/Test/Bad"}}}}},
         {{"name", "B"}, {"components", {{{"type", "Animator"}, {"clip", "Animations/Test/Odd"}}}}},
         {{"name", "C"},
          {"components", {{{"type", "Animator"}, {"clip", "Animations/Test/None"}}}}}}));
    // Two frames, not one, so that a message repeated on each frame would show up in the count at
    // the end.
    runFrames(2);
    EXPECT_TRUE(LogCapture::contains(
        "Animations/Test/Bad.tracks[0].keys[1].t: keys must be in time order"));
    EXPECT_TRUE(
        LogCapture::contains("Animations/Test/Odd.tracks[0].property: unknown value \"wobble\""));
    EXPECT_TRUE(LogCapture::contains("Animations/Test/None"));
    EXPECT_EQ(LogCapture::count("Animations/Test/Bad.tracks"), 1); // reported once, not per frame
}

} // namespace wr::test
