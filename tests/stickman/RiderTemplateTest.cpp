// The two shipped riders and what shapes them: fourteen typed parts with their damage kit and
// joints, the seated layout, the grabbing pose and the skins.
#include "RiderFixture.h"

#include "economy/Catalogue.h"
#include "economy/SettingsKeys.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/physics/Collider.h"
#include "stickman/PlayerSkinsComponent.h"
#include "stickman/StickmanControlRotate.h"
#include "stickman/StickmanPlayerSkinsController.h"

#include <set>

namespace wr::test {
namespace {

// The helpers dereference rider_ without a null check, so each test must spawn a rider before
// calling pose() or the fixture's limb(), part() and controller().
class RiderTemplate : public RiderTest {
  protected:
    StickmanControlRotate& pose() { return *rider_->getComponent<StickmanControlRotate>(); }
    // Searches the catalogue by object_key. An unknown key records a failure but does not stop the
    // test: the first skin is returned so that the reference stays valid, and the caller carries
    // on with it. The catalogue must therefore not be empty.
    const PlayerSkinsObjectsAble& skinNamed(const std::string& key) {
        for (auto* s : Catalogue::current().skins())
            if (s->object_key == key) return *s;
        ADD_FAILURE() << "no skin " << key;
        return *Catalogue::current().skins().front();
    }
};

TEST_F(RiderTemplate, BothRidersHaveFourteenTypedPartsWithTheirDamageKitAndJoints) {
    for (const char* templ : {"Player/Player", "Player/PlayerMotor"}) {
        // GoogleTest runs SetUp and TearDown once per test, not per loop pass, so they are called
        // by hand to give each template a new engine. Pointers and references from the previous
        // pass must not be used after this.
        TearDown();
        SetUp();
        spawnRider(kFarAway, templ, true);
        std::set<PlayerComponentID> ids;
        for (auto* part : rider_->getComponentsInChildren<PlayerSkinsComponent>(true)) {
            GameObject& o = part->gameObject();
            // insert().second is false for an id already in the set, so a duplicate is reported
            // with its path; the size check after the loop would only show that the total is
            // short.
            EXPECT_TRUE(ids.insert(part->Cpn).second) << templ << ": two parts " << o.path();
            EXPECT_NE(o.getComponent<Rigidbody2D>(), nullptr) << o.path();
            EXPECT_NE(o.getComponent<Collider>(), nullptr) << o.path();
            EXPECT_EQ(o.layer(), StickmanPhysicsLimb::kPlayerLayer) << o.path();
            auto* limbPart = o.getComponent<StickmanPhysicsLimb>();
            auto* damage = o.getComponent<StickmanPhysicsController>();
            // A fatal check, because both pointers are dereferenced below; when it fails the whole
            // test ends and the remaining parts and templates go unchecked.
            ASSERT_TRUE(limbPart && damage) << o.path();
            ASSERT_TRUE(damage->bonesSprite) << o.path();
            const auto& p = damage->collisionDamageParameters;
            EXPECT_GT(p.maxCollisionDamage, p.minCollisionDamageThreshold) << o.path();
            // Light knocks tint faintly, full hits fully; the bones of a crash fade slowly.
            EXPECT_LT(p.colorLerpCurve.evaluate(0), 0.3f) << o.path();
            EXPECT_EQ(p.colorLerpCurve.evaluate(1), 1) << o.path();
            EXPECT_TRUE(damage->groundedLayerMask.contains(Layers::nameToLayer("Ground")));
            auto* joint = o.getComponent<HingeJoint2D>();
            // Compares two conditions, so it fails both for a limb without a joint and for a root
            // that has one. The root object is itself the hip.
            EXPECT_EQ(joint == nullptr, &o == rider_) << o.path() << ": only the hip is free";
            if (joint) {
                EXPECT_TRUE(joint->useLimits()) << o.path();
                EXPECT_LT(joint->limits().min, 0) << o.path() << ": the seated pose is inside";
                EXPECT_GT(joint->limits().max, 0) << o.path();
                EXPECT_EQ(joint->breakForce(), PlayerController::kRagdollJointBreak);
            }
        }
        EXPECT_EQ(ids.size(), 14u) << templ;
        EXPECT_EQ(ctrl().Hands.size(), 2u) << templ;
        EXPECT_EQ(ctrl().GetPlayerMotor(), std::string(templ) == "Player/PlayerMotor");
        EXPECT_EQ(LogCapture::count("error"), 0) << templ;
    }
}

TEST_F(RiderTemplate, TheSeatedLayoutIsTheRidersOwnPoseAndApplyingItTwiceChangesNothing) {
    spawnRider(kFarAway, "Player/Player", true);
    std::vector<Vec3> before;
    for (auto* rb : rider_->getComponentsInChildren<Rigidbody2D>(true))
        before.push_back(rb->transform().localPosition());
    // A layout that added offsets to the current positions would drift on the second call, while
    // one that sets positions does not. No frame runs in between, so physics has no part in the
    // result. The positions are matched by index, which relies on the unchanged hierarchy being
    // listed in the same order both times.
    pose().setTranFormStickman();
    pose().setTranFormStickman();
    size_t i = 0;
    for (auto* rb : rider_->getComponentsInChildren<Rigidbody2D>(true)) {
        Vec3 p = rb->transform().localPosition();
        EXPECT_NEAR(p.x, before[i].x, 1e-4f) << rb->gameObject().path();
        EXPECT_NEAR(p.y, before[i].y, 1e-4f) << rb->gameObject().path();
        ++i;
    }
}

TEST_F(RiderTemplate, TheGrabbingPoseTurnsTheRiderUprightAndEndsByItself) {
    struct Case {
        float tilt;
        int framesToUpright; // at 500 degrees a second and 0.02 s a frame: 10 degrees a frame
    } cases[] = {{0, 1}, {180, 18}, {-45, 5}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        spawnRider(kFarAway, "Player/Player", true);
        rider_->transform().setAngle(c.tilt);
        pose().setStateGrab(true);
        int frames = 0;
        // The state is read before each frame, so the frame that ends the pose is counted: a tilt
        // of 0 still takes 1, 180 takes 180 / 10 = 18, and -45 takes 4.5 rounded up to 5. The cap
        // of 100 turns a pose that never ends into a failed count instead of a hang.
        while (pose().getStateGrab() && frames < 100) {
            engine().frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToUpright) << c.tilt;
        // Exact on purpose: the last step has to stop at upright. From -45, five full steps of 10
        // would end at 5.
        EXPECT_EQ(rider_->transform().angle(), 0);
    }
    // Held on, the thighs swing over to point the other way.
    for (int i = 0; i < 40; ++i)
        pose().GrabStep(10);
    // 180 and -180 are the same direction, hence the absolute value.
    for (auto& thigh : pose().L)
        EXPECT_NEAR(std::abs(thigh->transform().localAngle()), 180, 1e-3f);
}

TEST_F(RiderTemplate, LeavingTheVehicleStretchesTheRiderThenLeavesHimLimp) {
    for (const char* templ : {"Player/Player", "Player/PlayerMotor"}) {
        SCOPED_TRACE(templ);
        TearDown();
        SetUp();
        // Has to be added again after every SetUp, which makes a new engine and itself adds only
        // the physics system.
        engine().addSystem<AnimatorSystem>(engine());
        spawnStillRider();
        auto* anim = rider_->getComponent<Animator>();
        ASSERT_TRUE(anim) << "the stretch needs an animator on the rider";
        ASSERT_TRUE(anim->ready());
        EXPECT_FALSE(anim->enabled()) << "seated until the rider leaves the vehicle";
        float seatedArm = part("body/HR1").transform().localAngle();
        PostEvent(nullptr, EventID::OnOutCar);
        runSeconds(0.2f);
        EXPECT_TRUE(anim->enabled());
        EXPECT_TRUE(anim->isInState("Stretch"));
        EXPECT_GT(std::abs(deltaAngle(part("body/HR1").transform().localAngle(), seatedArm)), 20)
            << "the arms swing out";
        runSeconds(1.5f);
        EXPECT_TRUE(anim->isInState("Limp")) << "then physics alone moves the limbs";
        // Moves the arm by hand to see who still controls it: an animator that kept writing the
        // pose would undo the 33 degrees within the next 0.1 s. The bodies are kinematic, so
        // gravity does not disturb the reading.
        part("body/HR1").transform().setLocalAngle(seatedArm + 33);
        runSeconds(0.1f);
        EXPECT_NEAR(part("body/HR1").transform().localAngle(), seatedArm + 33, 0.01f);
    }
}

TEST_F(RiderTemplate, TheActiveSkinIsTheFirstBoughtPaidOneElseTheFirstFree) {
    struct Case {
        std::vector<std::string> bought; // bought and equipped
        std::string worn;
    } cases[] = {{{}, "skin_stickman"},
                 {{"skin_policeman", "skin_spiderman"}, "skin_spiderman"},
                 {{"skin_darkman"}, "skin_darkman"}};
    for (auto& c : cases) {
        TearDown();
        SetUp();
        for (auto& key : c.bought) {
            // The marks must be set before the spawn, because the skin is read right after it. In
            // the second case the policeman is marked first, yet the spiderman is expected, so
            // being marked first does not decide.
            skinNamed(key).setIsbuyed(true);
            skinNamed(key).setEquiped(true);
        }
        spawnRider(kFarAway, "Player/Player", true);
        auto* worn = rider_->getComponent<StickmanPlayerSkinsController>()->getSkin();
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->object_key, c.worn);
        // Holds for the free skin as well: the first case marks nothing, yet the worn skin must
        // report itself bought and equipped.
        EXPECT_TRUE(worn->Isbuyed() && worn->Equiped());
        bool free = worn->isFree;
        // The limb damage tint depends on this flag, so it has to agree with the skin actually
        // worn.
        EXPECT_EQ(controller("body").isFreeSkin, free);
        Color tint = limb("body/head").spriteRenderer->color;
        EXPECT_EQ(tint, free ? PlayerSkinsComponent::kFreeSkinTint
                             : PlayerSkinsComponent::kBoughtSkinTint);
        EXPECT_NE(limb("body/head")
                      .spriteRenderer->sprite.find(worn->object_key == "skin_stickman" ? "Stickman"
                                                                                       : "skins/"),
                  std::string::npos);
    }
}

TEST_F(RiderTemplate, AnnouncedSkinsDressOnlyWhatTheRulesAllow) {
    spawnRider(kFarAway, "Player/Player", true);
    // A copy of the undressed sprite, put back before each case so that a change can only come
    // from that case's announcement.
    const std::string plain = limb("body").spriteRenderer->sprite;
    const auto& police = skinNamed("skin_policeman");
    struct Case {
        bool menu, bought, equipped;
        const char* log;
        bool dressed;
    } cases[] = {{true, true, true, nullptr, false}, // the menu shows only the demo skin
                 {false, false, false, "Your skin is not buyed", false},
                 {false, true, false, "your skins is not active", false},
                 {false, true, true, nullptr, true}};
    for (auto& c : cases) {
        LogCapture::clear();
        limb("body").spriteRenderer->sprite = plain;
        // The engine is not rebuilt between these cases, so all three switches are written every
        // time; otherwise values from the case before would remain.
        Keys::isInMenu.set(c.menu ? 1 : 0);
        police.setIsbuyed(c.bought);
        police.setEquiped(c.equipped);
        PostEvent(nullptr, EventID::OnChangeSkins, EventParam(&police));
        EXPECT_EQ(limb("body").spriteRenderer->sprite != plain, c.dressed) << c.menu << c.bought;
        if (c.log) {
            EXPECT_TRUE(LogCapture::contains(c.log)) << c.log;
        }
        // Expected even where the sprite stays plain: the flag follows the announced paid skin,
        // not whether the rider was dressed in it.
        EXPECT_FALSE(controller("body").isFreeSkin);
    }
    // The event may arrive without a skin; the handler is expected to log that.
    PostEvent(nullptr, EventID::OnChangeSkins);
    EXPECT_TRUE(LogCapture::contains("not load skin"));
}

} // namespace
} // namespace wr::test
