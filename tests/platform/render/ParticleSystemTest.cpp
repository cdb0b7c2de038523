/*
 * Drives particle systems with engine frames and checks how emission, lifetime, looping and time
 * scale decide the particle count and whether a system is alive. Tests take a system from a common
 * builder, change its public fields and advance it by frames or by Simulate. A change to something
 * used at the start, such as a lifetime for the opening burst, needs a restart before it counts.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"

#include <gtest/gtest.h>

namespace wr {
namespace {

class Particles : public ::testing::Test {
  protected:
    // Builds a system that emits twelve particles at time 0 and nothing more, each living 1 s, so
    // a test can predict its count at a given frame.
    ParticleSystem& add(GameObject* parent = nullptr) {
        GameObject& o = engine_.createObject("Effect", parent);
        auto& ps = o.addComponent<ParticleSystem>();
        ps.looping = false;
        ps.duration = 0.5f;
        ps.rateOverTime = 0;
        ps.startLifetime = 1;
        ps.bursts = {{0, 12}};
        ps.onEnable(); // the fields changed after the creation moments: start afresh
        return ps;
    }
    Engine engine_; // 60 frames a second
};

TEST_F(Particles, ABurstLivesItsLifetimeThenTheSystemIsDead) {
    auto& ps = add();
    engine_.frame();
    EXPECT_EQ(ps.particleCount(), 12u);
    EXPECT_TRUE(ps.IsAlive());
    engine_.runFrames(55); // 56/60 s: not yet 1 s old
    EXPECT_TRUE(ps.IsAlive());
    // 62 frames are about 1.03 s, just past the lifetime of 1 s.
    engine_.runFrames(6);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, AliveTestIncludesChildrenOnlyWhenAsked) {
    auto& parent = add();
    auto& child = add(&parent.gameObject());
    child.startLifetime = 3;
    // The third argument restarts the system, so its burst is emitted with the new lifetime. After
    // 90 frames (1.5 s) the parent's particles are gone while the child's have half their 3 s
    // left.
    child.Simulate(0, false, true);
    engine_.runFrames(90);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));
    EXPECT_TRUE(child.IsAlive());
}

TEST_F(Particles, RateMaxParticlesLoopingAndStop) {
    auto& ps = add();
    ps.bursts.clear();
    ps.rateOverTime = 30;
    ps.looping = true;
    ps.startLifetime = 10;
    ps.maxParticles = 1000;
    // One second at 30 a second gives 30, and none die because they live 10 s. The tolerance
    // allows for rounding at a frame's edge.
    engine_.runFrames(60);
    EXPECT_NEAR(static_cast<double>(ps.particleCount()), 30.0, 1.0);
    ps.maxParticles = 40;
    // Two more seconds would bring the count to about 90, so 40 shows the cap at work.
    engine_.runFrames(120);
    EXPECT_EQ(ps.particleCount(), 40u);
    EXPECT_TRUE(ps.isEmitting()); // looping keeps it going past its duration
    // Stop ends the emission, but particles already out could live on for seconds; Clear removes
    // them, so the system is dead at the next frame.
    ps.Stop();
    ps.Clear();
    engine_.frame();
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, SimulateAdvancesWithoutRestartingUnlessAsked) {
    auto& ps = add();
    ps.looping = true;
    // Long enough that the half second simulated below stays within the first loop; a wrap would
    // fire the burst again.
    ps.duration = 2;
    ps.startLifetime = 5;
    engine_.frame();
    float before = ps.time();
    ps.Simulate(0.5f);
    EXPECT_NEAR(ps.time(), before + 0.5f, 1e-4f);
    EXPECT_EQ(ps.particleCount(), 12u); // the burst at 0 is not repeated
    ps.Simulate(0.25f, true, true);
    EXPECT_NEAR(ps.time(), 0.25f, 1e-4f);
    EXPECT_EQ(ps.particleCount(), 12u); // cleared, then the burst again
}

TEST_F(Particles, ScaledOrUnscaledTime) {
    auto& scaled = add();
    auto& real = add();
    real.useUnscaledTime = true;
    // With scaled time standing still, not even the burst at time 0 is emitted, while the unscaled
    // system runs as usual.
    engine_.setTimeScale(0);
    engine_.frame();
    EXPECT_EQ(scaled.particleCount(), 0u);
    EXPECT_EQ(real.particleCount(), 12u);
}

TEST_F(Particles, PlayOnAwakeRestartsWhenTheObjectIsActivatedAgain) {
    auto& ps = add();
    engine_.runFrames(70);
    ASSERT_FALSE(ps.IsAlive());
    ps.gameObject().setActive(false);
    ps.gameObject().setActive(true);
    engine_.frame();
    EXPECT_EQ(ps.particleCount(), 12u);
}

TEST_F(Particles, WorldParticlesStayBehindWhenTheObjectMoves) {
    auto& world = add();
    world.simulationSpace = SimulationSpace::World;
    world.startSpeed = 0;
    auto& local = add();
    local.startSpeed = 0;
    // The space and speed were changed after the builder started the systems, so both restart.
    // With no speed the particles stay where they were emitted.
    world.Simulate(0, false, true);
    local.Simulate(0, false, true);
    // After this frame both bursts are out at the origin, so the move that follows can only carry
    // along the particles kept in local space.
    engine_.frame();
    world.transform().setPosition({10, 0});
    local.transform().setPosition({10, 0});
    // Averages the drawn vertices to find where the particles appear, which tests the result of
    // drawing and not stored positions.
    auto centreOf = [&](ParticleSystem& ps) {
        DrawList list;
        ps.draw(list, ViewInfo{});
        Vec2 sum;
        auto& t = list.commands().at(0).triangles;
        for (auto& v : t)
            sum += v.position;
        return sum / static_cast<float>(t.size());
    };
    EXPECT_NEAR(centreOf(world).x, 0, 1e-3f);
    EXPECT_NEAR(centreOf(local).x, 10, 1e-3f);
}

} // namespace
} // namespace wr
