// The level's first-run hints in a session of LV0: RUN, AIM and GAS show until driving starts
// and then stay hidden, frame after frame; the RUN button held as the gas goes when let go.
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "run/GameManager.h"
#include "support/EngineFixture.h"

namespace wr::test {

class UIDrivingHintsTest : public EngineFixture {
  protected:
    void launch(const std::string& script) {
        LaunchOptions o = launchOptions("LV0");
        o.ads = "none";
        if (!script.empty()) o.inputScript = dir_.write("input.txt", script).string();
        startSession(o);
    }
    GameState state() { return GameManager::_instance->gameState(); }
    /// Which of the hints show, as "RUN AIM GAS" with "-" for a hidden one.
    std::string hints() {
        std::string out;
        for (auto [path, name] : {std::pair{"Canvas/botomButton/Run", "RUN"},
                                  {"Canvas/botomButton/Aim/Text", "AIM"},
                                  {"Canvas/botomButton/Gas/Text", "GAS"}})
            out += std::string(out.empty() ? "" : " ") + (shown(path) ? name : "-");
        return out;
    }
};

TEST_F(UIDrivingHintsTest, TheHintsGoWhenDrivingStartsAndStayGone) {
    launch("0.5 press gas\n");
    EXPECT_EQ(hints(), "RUN AIM GAS");
    std::vector<std::string> seen;
    for (int f = 0; f < 60 * 5; ++f) {
        runFrames(1);
        if (!shown("Canvas/botomButton")) break; // the rider left the vehicle
        std::string now = std::to_string(static_cast<int>(state())) + ": " + hints();
        if (shown("Canvas/botomButton/Aim") && shown("Canvas/botomButton/Gas")) now += " (pedals)";
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0: RUN AIM GAS (pedals)", "1: - - - (pedals)"}))
        << "shown until the run starts, then never again while the bar and its pedals show";
}

TEST_F(UIDrivingHintsTest, TheRunButtonHeldAsTheGasGoesWhenLetGo) {
    launch("");
    runFrames(2);
    ClipRect r = component<RectTransform>("Canvas/botomButton/Run").screenRect();
    Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    PointerEvents::post({PointerEvent::Kind::Down, at, 1, {}});
    runFrames(30);
    EXPECT_EQ(state(), GameState::gameplay);
    EXPECT_TRUE(shown("Canvas/botomButton/Run")) << "still held: hiding it would let go of the gas";
    EXPECT_EQ(hints(), "RUN - -");
    PointerEvents::post({PointerEvent::Kind::Up, at, 1, {}});
    runFrames(2);
    EXPECT_EQ(hints(), "- - -");
}

} // namespace wr::test
