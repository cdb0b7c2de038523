// A scene remembers the game time at which it became the active one.
#include "support/EngineFixture.h"

namespace wr {
namespace {

class SceneOpeningTest : public test::EngineFixture {};

TEST_F(SceneOpeningTest, ASceneKeepsTheTimeItOpenedAt) {
    writeEmptyScenes({"First", "Second"});
    makeEngine();
    ASSERT_TRUE(engine().loadSceneNow("First"));
    EXPECT_EQ(engine().activeScene().openedAt(), engine().time().time);
    runSeconds(2);
    double before = engine().time().time;
    ASSERT_TRUE(engine().loadSceneNow("Second"));
    EXPECT_EQ(engine().activeScene().openedAt(), before);
    runSeconds(1);
    EXPECT_EQ(engine().activeScene().openedAt(), before) << "it stays while the scene runs";
    EXPECT_GT(engine().time().time, before);
}

} // namespace
} // namespace wr
