// The special-skill button with the tank: the cooldown count, readiness after an accumulated
// alpha of 100, presses too early, a press that fires and cools down again, the keyboard and
// pad bindings, and the tank's last shot.
#include "platform/input/Input.h"
#include "vehicles/skills/SkillFixture.h"
#include "vehicles/skills/TankSpecialSkill.h"
#include "vehicles/skills/UIBtnSpecialSkill.h"

namespace wr::test {
namespace {

// Wires a spawned tank and a hand-built button into the run, so a press travels from the input
// through the button to the tank's real skill. The pointers are borrowed from objects the engine
// created, and SetUp fills them again for each test.
class SkillButton : public SkillTest {
  protected:
    void SetUp() override {
        SkillTest::SetUp();
        // Input is static and outlives a single test, and one test below rebinds the skill key, so
        // it is reset before anything is built.
        Input::reset();
        GameObject& car = spawn(templateOf("07_Tank"), 0);
        run().Car.reset(&car);
        run()._SimpleCar.reset(&controller(car));
        tank_ = car.getComponent<TankSpecialSkill>();
        run().SpeSkill.reset(tank_);
        GameObject& b = engine().createObject("Skill");
        b.addComponent<UIImage>();
        ring_ = &engine().createObject("Ring", &b);
        ring_->addComponent<UIImage>();
        text_ = &engine().createObject("Cooldown", &b).addComponent<UIText>();
        button_ = &b.addComponent<UIBtnSpecialSkill>();
        button_->ArrowCircle.reset(ring_);
        button_->TxtCoolDown.reset(text_);
        // After this frame the button has read its cooldown but has not begun counting;
        // coolingDown turns true on the next step.
        step();
    }
    /// Runs frames until the button is ready; the frames it took.
    int framesUntilReady(int limit = 1000) {
        // The limit keeps a button that never gets ready from hanging the test. Reaching it raises
        // no failure, so a caller that depends on readiness has to check Canpush itself. A button
        // that is already ready gives 0.
        int n = 0;
        while (!button_->Canpush && n < limit) {
            step();
            ++n;
        }
        return n;
    }

    TankSpecialSkill* tank_ = nullptr;
    UIBtnSpecialSkill* button_ = nullptr;
    GameObject* ring_ = nullptr;
    UIText* text_ = nullptr;
};

TEST_F(SkillButton, CountsTheCooldownAndIsReadyOnceTheAlphaHasSummedTo100) {
    EXPECT_EQ(button_->waittime, 3) << "the tank record's cooldown";
    EXPECT_FALSE(button_->coolingDown);
    step();
    EXPECT_TRUE(button_->coolingDown) << "0.02 s after the first frame";
    EXPECT_EQ(button_->ImgCooldown->color.a, 0);
    EXPECT_FALSE(button_->Canpush);
    runGameSeconds(1.5);
    EXPECT_TRUE(ring_->activeSelf());
    // The expected text is built from temp itself, cut down to a whole percent, so a frame more or
    // less does not matter. Half of the 3 s cooldown gives a temp near 0.5.
    EXPECT_EQ(text_->text, std::to_string(static_cast<int>(button_->temp * 100)) + "%");
    EXPECT_NEAR(button_->temp, 0.5, 0.02);
    // The count shows 100% after 3 s; the stored alpha reaches 100 a little later.
    runGameSeconds(1.52);
    // About 3.02 s have been counted by now, yet the button still refuses; the bounds below allow
    // 6 to 49 further frames.
    EXPECT_FALSE(button_->Canpush);
    int frames = framesUntilReady();
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 50);
    EXPECT_EQ(text_->text, "Ready");
    EXPECT_FALSE(button_->coolingDown);
    EXPECT_FLOAT_EQ(ring_->transform().localScale().x, UIBtnSpecialSkill::kReadyRingScale);
}

TEST_F(SkillButton, APressTooEarlyDoesNothing) {
    LogCapture::clear();
    // Called directly, without input, while the button is still counting. The log line marks the
    // refusal, and the unchanged bullet count and CanShot show that the cannon was not reached.
    button_->SpecialSkill();
    EXPECT_TRUE(LogCapture::contains("dang nap dan"));
    EXPECT_EQ(run().CountBullet, 0);
    EXPECT_TRUE(tank_->CanShot);
}

TEST_F(SkillButton, TheSkillKeysAndPadButtonPressItUnlessPaused) {
    struct Source {
        const char* name;
        std::function<void(bool)> hold;
    };
    // The button is still cooling down during these few frames, so a press that arrives leaves one
    // refusal line in the log. That line serves as the probe for each source.
    for (const Source& s : {Source{"E", [](bool d) { Input::keyEvent("E", d); }},
                            Source{"Left Shift", [](bool d) { Input::keyEvent("Left Shift", d); }},
                            Source{"pad B", [](bool d) { Input::gamepadButton("b", d); }}}) {
        SCOPED_TRACE(s.name);
        LogCapture::clear();
        s.hold(true);
        Input::snapshot();
        step();
        s.hold(false);
        Input::snapshot();
        EXPECT_EQ(LogCapture::count("dang nap dan"), 1) << "the press reached the button";
    }
    // The key is a setting of its own: rebound, the old key no longer presses the button.
    ASSERT_TRUE(Input::bindings().rebind(UIBtnSpecialSkill::kSkillButton, {"Q"}));
    LogCapture::clear();
    // Both keys get the same press, so a binding that was added beside E instead of replacing it
    // would give a count of 2.
    for (const char* key : {"E", "Q"}) {
        Input::keyEvent(key, true);
        Input::snapshot();
        step();
        Input::keyEvent(key, false);
        Input::snapshot();
    }
    EXPECT_EQ(LogCapture::count("dang nap dan"), 1) << "only Q pressed it";
    // Paused, the key does not reach the button.
    run().pause = true;
    LogCapture::clear();
    Input::keyEvent("Q", true);
    Input::snapshot();
    step();
    EXPECT_EQ(LogCapture::count("dang nap dan"), 0);
}

TEST_F(SkillButton, AReadyTankPressFiresAndCoolsDownAgainUntilTheShotsAreUsed) {
    framesUntilReady();
    // The helper may also have stopped at its limit, so readiness is asserted before the press.
    ASSERT_TRUE(button_->Canpush);
    Input::keyEvent("E", true);
    Input::snapshot();
    step();
    Input::keyEvent("E", false);
    Input::snapshot();
    EXPECT_EQ(run().CountBullet, 1);
    EXPECT_FALSE(tank_->CanShot) << "the cannon fired";
    EXPECT_TRUE(button_->coolingDown);
    EXPECT_FALSE(button_->Canpush);
    EXPECT_FLOAT_EQ(ring_->transform().localScale().x, 1);
    framesUntilReady();
    // Waiting 3.1 s on top of the button's readiness puts the second press well past the tank's
    // own 3 s cooldown.
    runGameSeconds(3.1);
    button_->SpecialSkill();
    EXPECT_EQ(run().CountBullet, 2);
    framesUntilReady();
    // The waits match those before the second shot, so the count staying at 2 comes from the shot
    // limit and not from a cooldown.
    runGameSeconds(3.1);
    button_->SpecialSkill();
    EXPECT_EQ(run().CountBullet, 2) << "the record allows two shots";
}

} // namespace
} // namespace wr::test
