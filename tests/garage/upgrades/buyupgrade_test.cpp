/*
 * Checks what an upgrade level costs and how the widget that sells it behaves, from the price
 * function up to the garage menu with its saved keys. A widget keeps two numbers, the current
 * level and the highest level paid for: lowering changes only the first, and climbing back up to
 * the second is free. A tap beyond the paid level takes coins, raises both and counts a purchase.
 * The scene tests write the save before the garage loads, open the menu, and then use taps and
 * read the texts and keys.
 */
#include <gtest/gtest.h>

#include "game/common/keys.h"
#include "game/garage/upgrades/buyupgrade.h"
#include "game/garage/upgrades/upgrade_price.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

// The listed prices follow base x (1 + 0.3 x (level + 1)), where `level` is the one the bike has
// now: at level 1 that is 2000 x 1.6 = 3200, at level 9 it is 2000 x 4 = 8000.
TEST(UpgradePriceTest, PricesOfTheNextLevel) {
    struct Case {
        int base;
        int level;
        int price;
    };
    const Case cases[] = {
        {2000, 1, 3200},
        {2000, 2, 3800},
        {2000, 3, 4400},
        {2000, 4, 5000},
        {2000, 5, 5600},
        {2000, 6, 6200},
        {2000, 7, 6800},
        {2000, 8, 7400},
        {2000, 9, 8000},
        // Single precision: the float 0.3 lies a little above 0.3, so these halves go up.
        {25, 6, 78},
        {19, 4, 48},
    };
    // Nine purchases lead from level 1 to level 10. Only the rows with base 2000 are summed, so
    // the rounding rows don't disturb the total.
    int total = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(upgradePrice(c.base, c.level), c.price) << c.base << " at " << c.level;
        if (c.base == 2000)
            total += c.price;
    }
    EXPECT_EQ(total, 50400);
}

namespace {

/// The engine widget of bike 0 (base price 2000) in the garage's upgrades menu.
struct Upgrades : GarageScene {
    // The menu is opened and a frame run before a test looks at a widget, so that the page is
    // active and its texts are filled in.
    explicit Upgrades(const std::function<void(PreferenceStore&)>& before = {}) : GarageScene(before) {
        click("openupgradesmenu");
        frame();
    }
    // Page 0 belongs to bike 0, and the engine is its first child. It is looked up anew on each
    // call, so no reference is kept across a page change.
    buyupgrade& engine() {
        return world.require("upgrades0").transform().child(0).object().requireComponent<buyupgrade>();
    }
    // The helpers below reach the widget's parts by child index: 0 is the price, 2 the level text
    // and 3 the minus button. Reordering the children breaks them.
    Transform& widget() { return engine().transform(); }
    std::string price() { return widget().child(0).object().requireComponent<Text>().text; }
    std::string levelText() { return widget().child(2).object().requireComponent<Text>().text; }
    bool minusShown() { return widget().child(3).object().activeSelf(); }
    void tap() { engine().click(); }
    void minus() { widget().child(3).object().sendMessage("click"); }
};

} // namespace

TEST(BuyupgradeTest, APurchaseWithExactlyThePrice) {
    Upgrades u([](PreferenceStore& p) { p.setInt("coins", 3200); });
    EXPECT_EQ(u.price(), "3 200");
    EXPECT_EQ(u.levelText(), "1 / 10");
    EXPECT_FALSE(u.minusShown());
    u.tap();
    EXPECT_EQ(u.key("coins"), 0);
    // The saved balance is 0 while the text is empty, so the amount has to be checked through the
    // key.
    EXPECT_EQ(u.text("coins"), "");
    EXPECT_EQ(u.price(), "3 800");
    EXPECT_EQ(u.levelText(), "2 / 10");
    EXPECT_TRUE(u.minusShown());
    // The level and the paid level are separate keys, and a purchase writes both.
    EXPECT_EQ(u.key(keys::upgrade(0, keys::Upgrade::Motor)), 2);
    EXPECT_EQ(u.key(keys::upgradePaid(0, keys::Upgrade::Motor)), 2);
    EXPECT_EQ(u.key("paidpart"), 1);
}

TEST(BuyupgradeTest, TooFewCoinsBuyNothing) {
    // One coin short. The missing key afterwards proves that the refused tap wrote nothing at all,
    // not even the old level.
    Upgrades u([](PreferenceStore& p) { p.setInt("coins", 3199); });
    u.tap();
    EXPECT_EQ(u.key("coins"), 3199);
    EXPECT_EQ(u.engine().level, 1);
    EXPECT_FALSE(u.world.prefs().hasKey(keys::upgrade(0, keys::Upgrade::Motor)));
}

TEST(BuyupgradeTest, LoweredLevelsComeBackFreeOfCharge) {
    Upgrades u([](PreferenceStore& p) {
        p.setInt(keys::upgrade(0, keys::Upgrade::Motor), 5);
        p.setInt(keys::upgradePaid(0, keys::Upgrade::Motor), 5);
        p.setInt("coins", 10000);
    });
    // The level drops from 5 to 3 while the paid level stays at 5, so the next two taps cost
    // nothing.
    u.minus();
    u.minus();
    EXPECT_EQ(u.price(), "0 ");
    EXPECT_EQ(u.levelText(), "3 / 10");
    u.tap();
    EXPECT_EQ(u.price(), "0 ");
    EXPECT_EQ(u.levelText(), "4 / 10");
    u.tap();
    // Back at the paid level the normal price returns: 2000 x (1 + 0.3 x 6) = 5600.
    EXPECT_EQ(u.price(), "5 600");
    EXPECT_EQ(u.key("coins"), 10000);
    // Regaining paid levels is not a purchase, so the counter of bought parts stays at 0.
    EXPECT_EQ(u.key("paidpart"), 0);
    u.tap();
    EXPECT_EQ(u.levelText(), "6 / 10");
    // 10000 - 5600 = 4400; only this third tap was charged.
    EXPECT_EQ(u.key("coins"), 4400);
}

TEST(BuyupgradeTest, MinusAtLevelTwoAndOne) {
    Upgrades u([](PreferenceStore& p) {
        p.setInt(keys::upgrade(0, keys::Upgrade::Motor), 2);
        p.setInt(keys::upgradePaid(0, keys::Upgrade::Motor), 2);
    });
    EXPECT_TRUE(u.minusShown());
    u.minus();
    EXPECT_EQ(u.levelText(), "1 / 10");
    // Level 2 stays paid for, so the price is free even at the bottom, where the minus button is
    // hidden because level 1 is the lowest.
    EXPECT_EQ(u.price(), "0 ");
    EXPECT_FALSE(u.minusShown());
    u.tap();
    EXPECT_EQ(u.levelText(), "2 / 10");
}

TEST(BuyupgradeTest, TheTopLevel) {
    Upgrades u([](PreferenceStore& p) {
        p.setInt(keys::upgrade(0, keys::Upgrade::Motor), 10);
        p.setInt(keys::upgradePaid(0, keys::Upgrade::Motor), 10);
        p.setInt("coins", 1000000);
    });
    EXPECT_EQ(u.price(), "MAX");
    EXPECT_EQ(u.levelText(), "10 / 10");
    // There is plenty of money, so only the level limit can stop this tap.
    u.tap();
    EXPECT_EQ(u.key("coins"), 1000000);
    u.minus();
    EXPECT_EQ(u.levelText(), "9 / 10");
}

TEST(BuyupgradeTest, TheUpgradesMenuShowsThePageOfTheShownBike) {
    Upgrades u;
    EXPECT_TRUE(u.world.require("upgrades0").activeSelf());
    u.click("nextbutton");
    u.frame();
    EXPECT_TRUE(u.world.require("upgrades1").activeSelf());
    // `find` no longer returns the old page once the next bike is shown, so code that needs it has
    // to hold on to it by other means.
    EXPECT_EQ(u.world.find("upgrades0"), nullptr);
}

TEST(BuyupgradeTest, TheVisibleTurboGrowsWithItsLevel) {
    Upgrades u([](PreferenceStore& p) {
        p.setInt("mopo", 15);
        p.setInt("coins", 1000000);
    });
    u.frame();
    buyupgrade& turbo =
        u.world.require("upgrades15").transform().child(3).object().requireComponent<buyupgrade>();
    turbo.click();
    Vec3 s = u.world.require("turbo2").transform().localScale();
    EXPECT_NEAR(s.x, 0.642f, 1e-5f);
    EXPECT_NEAR(s.z, 0.6f, 1e-6f);
    // Away to bike 16 and back: the new model of bike 15 shows the level again.
    u.click("nextbutton");
    u.frame();
    u.click("previousbutton");
    u.frame();
    u.frame();
    // The model was made anew, so this scale can only come from the saved level and not from the
    // earlier click.
    EXPECT_NEAR(u.world.require("turbo2").transform().localScale().x, 0.642f, 1e-5f);
}

// A damaged save: a level outside 0 to 10 counts as the stock level.
TEST(BuyupgradeTest, DamagedLevelsCountAsStock) {
    // Values outside the range fall back to 1 and are not pulled to the nearest limit: 50 does not
    // become 10.
    Upgrades u([](PreferenceStore& p) {
        p.setInt(keys::upgrade(0, keys::Upgrade::Motor), 50);
        p.setInt(keys::upgradePaid(0, keys::Upgrade::Motor), -3);
    });
    EXPECT_EQ(u.engine().level, 1);
    EXPECT_EQ(u.engine().paidlevel, 1);
    EXPECT_EQ(u.price(), "3 200");
}
