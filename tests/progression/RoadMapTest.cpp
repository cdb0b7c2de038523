// The road map during a run: steps shown in turn or several at once, each with its badge, never
// going back, and
// the distance mission whose steps are reached only inside their windows.
#include "core/EventDispatcher.h"
#include "core/RoadType.h"
#include "progression/roadmapmission.h"
#include "run/RunFixture.h"
#include "stickman/PlayerController.h"
#include "stickman/StickmanPlayer.h"
#include "support/PostsSince.h"
#include "world/roadMissionLV0.h"

namespace wr {
namespace {

using test::RunFixture;

class RoadMapTest : public RunFixture {
  protected:
    // Opens a level holding three roads, steps and badges. The component pairs them by index
    // through its three path lists, so every test can work from a step number.
    roadmapmission& roadMap() {
        std::string images, badges;
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            images += R"({"name": "Road)" + n + R"(", "components": [{"type": "UIImage"}]},
                {"name": "Step)" +
                      n + R"(", "components": [{"type": "UIImage"}]},
                {"name": "Badge)" +
                      n + R"("},)";
        }
        // Every object was added with a trailing comma, which JSON does not accept before the
        // closing bracket.
        images.pop_back();
        open("LV4", R"([{"name": "Map", "components": [{"type": "roadmapmission",
            "rds": ["Map/Road0", "Map/Road1", "Map/Road2"],
            "ChildOn": ["Map/Step0", "Map/Step1", "Map/Step2"],
            "anims": ["Map/Badge0", "Map/Badge1", "Map/Badge2"]}], "children": [)" +
                        images + "]}]");
        engine().frame();
        return component<roadmapmission>("Map");
    }
    float fill(const std::string& image) { return component<UIImage>("Map/" + image).fillAmount; }
    // A badge that cannot be found reads as hidden.
    bool badge(int i) {
        GameObject* b = find("Map").findChild("Badge" + std::to_string(i));
        return b && b->activeSelf();
    }
};

TEST_F(RoadMapTest, EventsWithoutAStepShowTheStepsInTurn) {
    roadmapmission& map = roadMap();
    EXPECT_EQ(fill("Road0"), 0);
    EXPECT_FALSE(badge(0));
    // Steps count from 1 but the scene's names from 0: step 1 fills Step0 and shows Badge0, while
    // Road1, leading to step 2, must still be empty.
    for (int step = 1; step <= 3; ++step) {
        PostEvent(nullptr, EventID::OnNoteRoadMap);
        EXPECT_EQ(map.roadtype, step);
        // The step number changes with the post itself; the picture gets two seconds to finish
        // filling.
        runSeconds(2);
        EXPECT_EQ(fill("Step" + std::to_string(step - 1)), 1) << step;
        EXPECT_TRUE(badge(step - 1)) << step;
        if (step < 3) {
            EXPECT_EQ(fill("Road" + std::to_string(step)), 0) << step;
        }
    }
}

TEST_F(RoadMapTest, TheSecondStepFillsTheFirstToo) {
    roadmapmission& map = roadMap();
    // The first event already names step 2, so the map has to skip ahead and fill the step it
    // passed over.
    PostEvent(nullptr, EventID::OnNoteRoadMap, EventParam(RoadType::Ms2Cpl));
    EXPECT_EQ(map.roadtype, 2);
    runSeconds(2);
    EXPECT_EQ(fill("Step0"), 1);
    EXPECT_EQ(fill("Step1"), 1);
    EXPECT_EQ(fill("Road2"), 0);
    EXPECT_TRUE(badge(1));
    EXPECT_FALSE(badge(0)) << "only the named step's badge";
}

TEST_F(RoadMapTest, AStepAlreadyShownNeitherMovesTheMapBackNorFillsAgain) {
    roadmapmission& map = roadMap();
    PostEvent(nullptr, EventID::OnNoteRoadMap, EventParam(RoadType::Ms3Cpl));
    runSeconds(2);
    // The same step comes first, then the lower ones, all after step 3 has been reached.
    for (RoadType again : {RoadType::Ms3Cpl, RoadType::Ms2Cpl, RoadType::Ms1Cpl}) {
        PostEvent(nullptr, EventID::OnNoteRoadMap, EventParam(again));
        EXPECT_EQ(map.roadtype, 3) << static_cast<int>(again);
    }
    PostEvent(nullptr, EventID::OnNoteRoadMap);
    EXPECT_EQ(map.roadtype, 3) << "no step after the last";
    runSeconds(2);
    EXPECT_TRUE(badge(2));
    EXPECT_EQ(fill("Step2"), 1);
}

TEST_F(RoadMapTest, TheDistanceMissionCountsOnlyStepsReachedInsideTheirWindows) {
    struct Case {
        std::vector<float> xs;
        // A step counts shortly after its target: 165 is 5 past 160, and 170 is 10 past it. A jump
        // from 150 to 185 lands 25 past, so the first step is missed, and 185 and 205 then earn
        // nothing for the later targets either.
        int steps;
    } cases[] = {{{150, 165, 185, 205}, 3}, {{150, 185, 205}, 0}, {{150, 170, 230}, 1}};
    for (const auto& c : cases) {
        // Called by hand to give each case a new fixture; the framework's own SetUp and TearDown
        // still pair up around the loop.
        TearDown();
        SetUp();
        open("LV4", R"([{"name": "Mission", "components": [{"type": "roadMissionLV0",
            "targetDistance": 160, "targetDistance1": 180, "targetDistance2": 200}]},
            {"name": "Rider"}])");
        auto& rider = find("Rider").addComponent<StickmanPlayer>();
        engine().frame();
        auto& mission = component<roadMissionLV0>("Mission");
        mission.p.reset(&rider);
        // Counting starts once the scene is up, so only the moves below can add notes.
        test::PostsSince since;
        for (float x : c.xs) {
            rider.maxXPos = x;
            // One frame per position makes the mission see exactly these values, with nothing in
            // between.
            engine().frame();
        }
        long notes = since(EventID::OnNoteRoadMap);
        EXPECT_EQ(notes, c.steps) << c.xs.size();
    }
}

} // namespace
} // namespace wr
