// The shipped level interface: every panel of the panel controller is bound, and a finished
// run of the first level shows the report's values on the end-of-run screen.
#include "app/App.h"
#include "economy/Economy.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UIText.h"
#include "platform/ui/UiSystem.h"
#include "support/TempDir.h"
#include "ui/GUIManager.h"
#include "ui/RaceFinishSplash.h"

#include <gtest/gtest.h>

namespace wr {

TEST(LevelInterface, EveryPanelOfTheControllerIsBound) {
    Engine engine; // the game's own resources
    engine.addSystem<AnimatorSystem>(engine);
    engine.addSystem<UiSystem>(engine);
    LogCapture::clear();
    ASSERT_TRUE(engine.loadSceneJson({{"objects", {{{"template", "UI/LevelCanvas"}}}}}, "t.json"));
    engine.runFrames(2);
    GUIManager* gui = GUIManager::Instance.get();
    ASSERT_NE(gui, nullptr);
    for (auto* p :
         {&gui->botomButton, &gui->PauseSplash, &gui->FixWallSplash, &gui->btnHomeSplash,
          &gui->OptionSlash, &gui->RaceFinish, &gui->ShopPn, &gui->SpeedLine,
          &gui->SpecialSkillLeftSplash, &gui->FreeTrialPn, &gui->CupAchievement, &gui->BtnSkip,
          &gui->x2popup, &gui->Btnx2GoldInRaceFinish, &gui->RateUs, &gui->CountimeEndGamePn})
        EXPECT_TRUE(*p) << "an unbound panel";
    for (auto& l : LogCapture::lines())
        EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

TEST(LevelInterface, AFinishedRunOfTheFirstLevelShowsItsReport) {
    test::TempDir dir;
    LaunchOptions o;
    o.headless = true;
    o.mute = true;
    o.ads = "ready";
    o.scene = "LV0";
    o.seed = 3;
    o.dataDir = (dir.path() / "data").string();
    o.inputScript = dir.write("gas.txt", "0.5 press gas\n").string();
    GameSession session(o);
    ASSERT_TRUE(session.start());
    session.run(60 * 60, true);
    session.run(90, false); // the screen fades in and counts its gold
    nlohmann::json r = session.report();
    ASSERT_EQ(r["state"], "after_gameplay");
    GUIManager* gui = GUIManager::Instance.get();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->RaceFinish && gui->RaceFinish->activeInHierarchy());
    auto* splash = gui->RaceFinish->getComponent<RaceFinishSplash>();
    const auto& s = r["stats"];
    EXPECT_EQ(splash->airTimeValueText->text, RaceFinishSplash::secondsText(s["airTime"]));
    EXPECT_EQ(splash->maxHeightValueText->text, RaceFinishSplash::metresText(s["maxHeight"]));
    EXPECT_EQ(splash->maxDistanceValueText->text, RaceFinishSplash::metresText(s["maxDistance"]));
    EXPECT_EQ(splash->fracturesCountValueText->text, s["fracturesCount"].dump());
    EXPECT_EQ(splash->totalMoneyEarnedText->text,
              Economy::IntToCurrencyString(s["totalMoneyEarnfinal"].get<int>(), ","));
    EXPECT_EQ(splash->TotalScoreVal->text, r["score"].dump());
    // A video is ready and the level has no goal: the gold is paid and the button offered.
    EXPECT_TRUE(gui->Btnx2GoldInRaceFinish->activeInHierarchy());
    EXPECT_FALSE(gui->x2popup->activeInHierarchy());
    EXPECT_EQ(r["gold"]["after"].get<int>() - r["gold"]["before"].get<int>(),
              s["totalMoneyEarnfinal"].get<int>());
}

} // namespace wr
