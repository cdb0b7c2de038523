// The physics overlay: switched by the launch flag and the toggle, draws what the world holds.
#include "PhysicsFixture.h"

#include "app/App.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/Drawable.h"

namespace wr::test {
namespace {

TEST(DebugOverlayTest, LaunchFlagAndToggleSwitchTheOverlay) {
    LaunchOptions opt;
    opt.debugPhysics = true;
    GameSession session(opt);
    ASSERT_NE(PhysicsWorld::current(), nullptr);
    EXPECT_TRUE(PhysicsWorld::debugDraw());

    Engine& e = session.engine();
    GameObject& g = e.createObject("Ground");
    g.addComponent<BoxCollider2D>().setSize({10, 1});
    GameObject& b = e.createObject("Ball");
    b.transform().setPosition({0, 1, 0});
    b.addComponent<Rigidbody2D>();
    b.addComponent<CircleCollider2D>();
    b.addComponent<HingeJoint2D>();
    e.runFrames(5);

    Drawable* overlay = nullptr;
    for (Drawable* d : Drawable::all())
        if (d->visible()) overlay = d;
    ASSERT_NE(overlay, nullptr);
    DrawList list;
    overlay->draw(list, ViewInfo{});
    EXPECT_GT(list.commands().size(), 20u); // outlines, the joint, contact points

    PhysicsWorld::toggleDebugDraw();
    EXPECT_FALSE(PhysicsWorld::debugDraw());
    EXPECT_FALSE(overlay->visible());
}

} // namespace
} // namespace wr::test
