// The vehicle and skin shop of the start scene and of a level: buying with exactly the price,
// one click and one selection per click, the affordability badge, the stat bars, and equipping
// in a level replacing the running vehicle at once.
#include "economy/LoadFromResources.h"
#include "economy/SettingsKeys.h"
#include "platform/anim/Animator.h"
#include "run/GameManager.h"
#include "ui/MenuFixture.h"
#include "ui/shop/UIBtnCar.h"
#include "ui/shop/UICheckBuy.h"
#include "ui/shop/UIHealCars.h"
#include "vehicles/SimpleCarController.h"

namespace wr {
namespace {

// Presses the shop's controls by object path and reads back labels, icons, sounds, posted events,
// the balance and the vehicle records. Most tests start with openShop, which loads the start scene
// with a chosen balance and opens the panel; the bar and badge tests build their own objects in a
// loaded scene, and the last test opens the shop from inside a level. An icon has to be pressed
// before the buy button, since the button acts on the current selection. Ownership is read from
// the record behind the icon as well as from the text, so a label that is right by chance does not
// pass.
constexpr const char* kShop = "Canvas/ShopPn/Shop/Card/";
constexpr const char* kTrailWagon = "Canvas/ShopPn/Shop/Card/Vehicles/Grid/Item1"; // 2500 gold
constexpr const char* kVehicleBuy = "Canvas/ShopPn/Shop/Card/Vehicles/Info/Row/Buy";
// Has to equal the price in the vehicle's record: the exact balance of 2500 and the short one of
// 2499 are both derived from it.
constexpr int32_t kTrailWagonPrice = 2500;

class ShopTest : public test::MenuFixture {
  protected:
    // Returns void because the fatal ASSERT_TRUE needs that; a failure there leaves this helper
    // only, not the calling test.
    void openShop(int32_t gold) {
        open("MainGamePlay", gold);
        ASSERT_TRUE(click("Canvas/Menu/ShopButton"));
        runSeconds(0.3);
    }
    const CarsInfoObjectsAble& trailWagon() { return *component<UIBtnCar>(kTrailWagon).record; }
    std::string buyLabel() { return component<UIText>(std::string(kVehicleBuy) + "/Text").text; }
};

// The lower edge of a valid purchase: 2500 - 2500 leaves 0. A strict "more than the price"
// comparison would hide the mark and refuse the sale. One press both buys and equips, so the
// button goes from BUY to EQUIPED without passing through EQUIP.
TEST_F(ShopTest, ExactlyThePriceShowsTheMarkAndBuysLeavingZero) {
    openShop(kTrailWagonPrice);
    EXPECT_TRUE(shown(std::string(kTrailWagon) + "/Mark")) << "affordable with exactly the price";
    ASSERT_TRUE(click(kTrailWagon));
    EXPECT_EQ(buyLabel(), "BUY");
    ASSERT_TRUE(click(kVehicleBuy));
    EXPECT_EQ(gold(), 0);
    EXPECT_TRUE(trailWagon().isBuyed());
    EXPECT_TRUE(trailWagon().Equiped());
    EXPECT_EQ(buyLabel(), "EQUIPED");
    EXPECT_EQ(played("purchase"), 1);
    EXPECT_FALSE(shown(std::string(kShop) + "Vehicles/Info/Row/Price")) << "the price tag goes";
    EXPECT_FALSE(shown(std::string(kTrailWagon) + "/Lock"));
}

TEST_F(ShopTest, TheRowNamesAPriceOnlyForSaleAndTheItemInUseReadsEquipped) {
    openShop(kTrailWagonPrice);
    const std::string vehicles = std::string(kShop) + "Vehicles/";
    const std::string familyHatch = vehicles + "Grid/Item0"; // free, ridden on a fresh install
    auto label = [&] { return component<UIText>(vehicles + "Info/Row/Label").text; };
    // The steps are one continuous session, each starting from the state the one before left. The
    // third spends the 2500 gold and equips the bought vehicle, so the free one reads OWNED in the
    // fourth; the fifth equips the free one again, which leaves the bought one merely OWNED in the
    // sixth. Reordering them changes the expected texts.
    struct Step {
        std::string click;
        const char* label;
        const char* button;
        bool priceTag;
    } steps[] = {
        {familyHatch, "STATUS: IN USE", "EQUIPED", false},
        {kTrailWagon, "PRICE:", "BUY", true},
        {kVehicleBuy, "STATUS: IN USE", "EQUIPED", false},
        {familyHatch, "STATUS: OWNED", "EQUIP", false},
        {kVehicleBuy, "STATUS: IN USE", "EQUIPED", false},
        {kTrailWagon, "STATUS: OWNED", "EQUIP", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        // Fatal on purpose: after a missed click, the expectations of the later steps no longer
        // apply.
        ASSERT_TRUE(click(s.click));
        runFrames(1);
        EXPECT_EQ(label(), s.label);
        EXPECT_EQ(buyLabel(), s.button);
        EXPECT_EQ(shown(vehicles + "Info/Row/Price"), s.priceTag);
    }
    EXPECT_FALSE(trailWagon().Equiped()) << "equipping the free vehicle unequips the bought one";
}

TEST_F(ShopTest, TheFreeOutfitInUseReadsEquipped) {
    // With no gold at all, the free outfit still counts as owned and in use, and the next one
    // still names its price: the row follows ownership, not what the player can afford.
    openShop(0);
    ASSERT_TRUE(click(std::string(kShop) + "BtnAvatar"));
    const std::string outfits = std::string(kShop) + "Outfits/";
    ASSERT_TRUE(click(outfits + "Grid/Item0"));
    runFrames(1);
    EXPECT_EQ(component<UIText>(outfits + "Info/Row/Label").text, "STATUS: IN USE");
    EXPECT_EQ(component<UIText>(outfits + "Info/Row/Buy/Text").text, "EQUIPED");
    ASSERT_TRUE(click(outfits + "Grid/Item1"));
    runFrames(1);
    EXPECT_EQ(component<UIText>(outfits + "Info/Row/Label").text, "PRICE:");
}

TEST_F(ShopTest, OneGoldShortBuysNothingAndOffersAGoldVideo) {
    // The other side of the price boundary: 2499 against 2500 must leave both the balance and the
    // record untouched.
    openShop(kTrailWagonPrice - 1);
    EXPECT_FALSE(shown(std::string(kTrailWagon) + "/Mark"));
    ASSERT_TRUE(click(kTrailWagon));
    ASSERT_TRUE(click(kVehicleBuy));
    EXPECT_EQ(gold(), kTrailWagonPrice - 1);
    EXPECT_FALSE(trailWagon().isBuyed());
    EXPECT_EQ(played("no_money"), 1);
    EXPECT_EQ(posts(EventID::OnChangeAnimationWhenNotEnought), 1);
    EXPECT_EQ(buyLabel(), "BUY") << "the button stays unlocked";
    // The offer panel is looked for after a short wait, whereas the refusal itself is checked
    // right after the click.
    runSeconds(0.3);
    EXPECT_TRUE(shown("Canvas/EnoughPn"));
}

TEST_F(ShopTest, TheGoldCounterShakesAtAShortPurchaseUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        openShop(kTrailWagonPrice - 1);
        // Written after the scene has loaded and before the purchase, so a value read just once at
        // load would not pass. Each round opens the shop again, so the second does not inherit an
        // animator the first one switched on.
        Keys::reduce_motion.set(reduced ? 1 : 0);
        ASSERT_TRUE(click(kTrailWagon));
        ASSERT_TRUE(click(kVehicleBuy));
        EXPECT_EQ(component<Animator>("Canvas/Gold").enabled(), !reduced);
    }
}

TEST_F(ShopTest, EveryIconClickPlaysOneClickAndPostsOneSelectionWhateverTheGoldChanges) {
    openShop(1000);
    // Each change of the balance gives the icons a reason to refresh. If a refresh added one more
    // click handler, the three changes would leave four on the icon and three clicks would count
    // 12 instead of 3.
    for (int32_t g : {5000, 200, 7000})
        Economy::instance()->setMoney(g);
    // Counted as differences, so sounds and events from opening the shop stay out of the result.
    int clicks = played("click");
    long selections = posts(EventID::OnGetInfoCar);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(click(kTrailWagon));
    EXPECT_EQ(played("click") - clicks, 3);
    EXPECT_EQ(posts(EventID::OnGetInfoCar) - selections, 3);
}

TEST_F(ShopTest, TheStatBarsLightTheSelectedVehiclesStats) {
    openShop(1000);
    ASSERT_TRUE(click("Canvas/ShopPn/Shop/Card/Vehicles/Grid/Item4")); // Big Foot: 2, 5, 5, 4
    // The expected values come from the record itself, so rebalancing the vehicle does not break
    // the test; only a bar wired to the wrong stat does.
    const CarInfo& info =
        component<UIBtnCar>("Canvas/ShopPn/Shop/Card/Vehicles/Grid/Item4").record->_CarInfo;
    struct Bar {
        const char* name;
        int32_t expected;
    } bars[] = {{"Speed", info.speed},
                {"Mass", info.Mass},
                {"Suspension", info.Supension},
                {"Power", info.power}};
    for (auto& b : bars) {
        auto& bar =
            component<UIHealCars>(std::string(kShop) + "Vehicles/Info/Stats/" + b.name + "/Bar");
        int lit = 0;
        // Starts at 1 because element 0 is the bar's own background image, which is not a segment.
        // A speed of 2 therefore means two of the images from index 1 on are enabled.
        for (size_t i = 1; i < bar.ImgList.size(); ++i)
            lit += bar.ImgList[i]->enabled() ? 1 : 0;
        EXPECT_EQ(lit, b.expected) << b.name;
    }
}

TEST_F(ShopTest, AStatOfZeroOrOfTheListLengthOrMoreLightsNothing) {
    open("MainGamePlay");
    GameObject& o = engine().createObject("Bar");
    // The bar's own image goes first, to match the order the component is expected to collect:
    // background at 0, segments at 1 to 5.
    std::vector<UIImage*> images{&o.addComponent<UIImage>()};
    for (int i = 0; i < 5; ++i) {
        GameObject& seg = engine().createObject("Seg", &o);
        images.push_back(&seg.addComponent<UIImage>());
    }
    // Added after the five segments exist, so that its first frame finds all of them; the size of
    // 6 confirms it before any value is drawn.
    auto& bar = o.addComponent<UIHealCars>();
    engine().runFrames(1);
    ASSERT_EQ(bar.ImgList.size(), 6u);
    // With six images, 5 is the highest value that lights anything, and 6, the list length, gives
    // an empty bar, not a full one. Because 6 follows 5 on the same bar, draw() also has to switch
    // off segments that were lit before.
    for (auto [val, lit] : {std::pair{0, 0}, {1, 1}, {5, 5}, {6, 0}, {9, 0}}) {
        bar.val = val;
        bar.draw();
        int on = 0;
        for (size_t i = 1; i < images.size(); ++i)
            on += images[i]->enabled() ? 1 : 0;
        EXPECT_EQ(on, lit) << "val " << val;
        EXPECT_TRUE(images[0]->enabled()) << "the bar's own background stays";
    }
}

TEST_F(ShopTest, TheTemplateVehicleNeverLightsTheBadge) {
    open("MainGamePlay", 1000000);
    CarsInfoObjectsAble demo;
    demo.id = "test_demo_vehicle";
    demo.isChooseTemplate = true;
    demo._CarInfo.Prices = 10;
    // Copied after the price is set, so both records cost 10 against a balance of 1000000. Money
    // can't be the reason for a difference; the template flag is.
    CarsInfoObjectsAble paid = demo;
    paid.id = "test_paid_vehicle";
    paid.isChooseTemplate = false;
    GameObject& o = engine().createObject("Badge");
    auto& badge = o.addComponent<UICheckBuy>();
    badge.checkcar = true;
    badge.cars = {&demo};
    EXPECT_FALSE(badge.somethingAffordable());
    badge.cars = {&demo, &paid};
    EXPECT_TRUE(badge.somethingAffordable());
    paid.setIsBuyed(true);
    EXPECT_FALSE(badge.somethingAffordable()) << "an owned vehicle does not count either";
}

TEST_F(ShopTest, EquippingInALevelReplacesTheRunningVehicleAtOnce) {
    open("LV0");
    const CarsInfoObjectsAble* suv = nullptr;
    for (auto* c : LoadFromResources::instance()->GetAllCars())
        if (c->id == "car_suv") suv = c;
    ASSERT_NE(suv, nullptr);
    // Owned but not equipped, so the button pressed below equips and does not buy. Both flags are
    // set before the shop opens.
    suv->setIsBuyed(true);
    suv->setEquiped(false);
    ASSERT_TRUE(click("Canvas/OptionSlash/Shop"));
    runSeconds(0.3);
    ASSERT_TRUE(click("Canvas/ShopPn/Shop/Card/Vehicles/Grid/Item1"));
    ASSERT_TRUE(click("Canvas/ShopPn/Shop/Card/Vehicles/Info/Row/Buy"));
    // Looked up after the click, because equipping replaces the vehicle object and a pointer taken
    // earlier would refer to the old one. No further frames are run before the checks, which is
    // what "at once" means here.
    GameManager* gm = GameManager::_instance.get();
    ASSERT_TRUE(gm && gm->Car);
    auto* car = gm->Car->getComponent<SimpleCarController>();
    ASSERT_TRUE(car && car->MyCarInfo);
    EXPECT_EQ(car->MyCarInfo->id, "car_suv");
    EXPECT_TRUE(suv->Equiped());
}

} // namespace
} // namespace wr
