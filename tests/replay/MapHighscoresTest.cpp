// The map selection's best runs: the three best of the selected map, best first, or an
// invitation when the map has none.
#include "platform/runtime/Engine.h"
#include "replay/ReplayLibrary.h"
#include "replay/UIMapHighscores.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

Highscore run(int32_t score, const char* vehicle, float distance) {
    Highscore h;
    h.result.score = score;
    h.result.distance = distance;
    h.vehicle = vehicle;
    return h;
}

TEST(MapHighscores, ShowsTheThreeBestOrAnInvitation) {
    EXPECT_EQ(UIMapHighscores::linesFor({}), "No runs yet: be the first!");
    EXPECT_EQ(UIMapHighscores::linesFor({run(934, "Standart", 63.6f)}),
              "1.  934   Standart   64 m");
    std::vector<Highscore> five = {run(900, "SUV", 120), run(800, "Tank", 90), run(700, "SUV", 80),
                                   run(600, "SUV", 70), run(500, "SUV", 60)};
    EXPECT_EQ(UIMapHighscores::linesFor(five),
              "1.  900   SUV   120 m\n2.  800   Tank   90 m\n3.  700   SUV   80 m");
}

TEST(MapHighscores, NamesTheVehicleAsTheShopDoes) {
    Engine engine;
    EXPECT_EQ(UIMapHighscores::linesFor({run(934, "MotorBike", 63.6f)}),
              "1.  934   Dirt Bike   64 m");
}

} // namespace
} // namespace wr
