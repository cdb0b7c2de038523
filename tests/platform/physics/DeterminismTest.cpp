// The physics alone is reproducible: a fixed scene of stacked crates, a hinged chain and
// thrown balls, stepped a fixed number of times, ends in the same state every time and in the
// golden state recorded for this compiler and its flags.
#include "PhysicsFixture.h"

#include "platform/physics/HingeJoint2D.h"
#include "support/Golden.h"

#include <cstdio>

namespace wr::test {
namespace {

constexpr int kPyramidRows = 8;
constexpr int kChainLinks = 6;
constexpr int kSteps = 400;

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

class DeterminismTest : public PhysicsTest {
  protected:
    void buildScene() {
        ground({0, -0.5f}, {80, 1});
        pyramid();
        chain();
        balls();
    }

    void pyramid() {
        for (int row = 0; row < kPyramidRows; ++row)
            for (int i = 0; i < kPyramidRows - row; ++i)
                crate("Crate", {static_cast<float>(i) * 1.05f + 0.525f * static_cast<float>(row),
                                0.5f + static_cast<float>(row)});
    }
    void chain() {
        Rigidbody2D* previous = nullptr;
        for (int i = 0; i < kChainLinks; ++i) {
            GameObject& link =
                crate("Link", {-6.0f + static_cast<float>(i) * 0.9f, 9}, {0.8f, 0.25f});
            auto& hinge = link.addComponent<HingeJoint2D>();
            hinge.setAnchor({-0.45f, 0});
            if (previous) hinge.setConnectedBody(previous);
            previous = link.getComponent<Rigidbody2D>();
        }
    }
    void balls() {
        for (int i = 0; i < 5; ++i) {
            GameObject& b =
                ball("Ball", {-12.0f - static_cast<float>(i) * 1.5f, 2.0f + static_cast<float>(i)},
                     0.4f);
            b.getComponent<Rigidbody2D>()->setVelocity({14.0f + static_cast<float>(i), 3});
        }
    }
};

TEST_F(DeterminismTest, AFixedSceneEndsInTheSameStateEveryTime) {
    buildScene();
    run(kSteps);
    std::string first = hex(world().stateHash());
    restart();
    buildScene();
    run(kSteps);
    EXPECT_EQ(hex(world().stateHash()), first) << "two runs of one scene in one process differ";
    expectGolden("physics scene: pyramid, chain and balls", first);
}

} // namespace
} // namespace wr::test
