// The camera's screen shake: it moves the picture, never the camera's object, fades out over
// its real-time length, and a weaker shake does not cut a stronger one short.
#include "platform/ui/UiFixture.h"

#include "platform/render/Camera.h"

namespace wr::test {

class CameraShakeTest : public UiFixture {
  protected:
    void SetUp() override {
        loadObjects(
            {{"name", "Cam"}, {"position", {3, 4}}, {"components", {{{"type", "Camera"}}}}});
        runFrames(1);
    }
    Camera& cam() { return component<Camera>("Cam"); }
};

TEST_F(CameraShakeTest, ShakesThePictureAndFadesOutInRealTime) {
    engine().setTimeScale(0.02f); // slow motion does not stretch it
    cam().shake(0.5f, 0.5f);
    float largest = 0;
    for (int f = 0; f < 15; ++f) {
        runFrames(1);
        largest = std::max(largest, cam().shakeOffset().length());
        EXPECT_LE(cam().shakeOffset().length(), 0.5f * 1.4143f);
        EXPECT_EQ(find("Cam").transform().position().xy(), (Vec2{3, 4})) << "the object stays";
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_TRUE(cam().isShaking());
    cam().shake(0.05f, 5); // weaker than what is left: ignored
    runFrames(16);
    EXPECT_FALSE(cam().isShaking());
    runFrames(1);
    EXPECT_EQ(cam().shakeOffset(), (Vec2{0, 0}));
}

} // namespace wr::test
