/*
 * Builds a garage scene from seeded preferences, clicks the buy button where needed, and reads
 * labels, saved keys and object positions back. One test checks the price shown for four locked
 * bikes. The other walks the balance across the price of bike 2 and expects either the whole
 * purchase or no change at all.
 */
#include <gtest/gtest.h>

#include "game/common/keys.h"
#include "game/garage/parts/selectglobalmopo.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Captures by value, since the returned lambda runs after this call's arguments are gone. Starting
// paidmoped at 2 rather than 0 lets a purchase show up as an increment to 3.
auto lockedOn(int bike, int coins) {
    return [=](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setInt("mopo", bike);
        p.setInt("coins", coins);
        p.setInt("paidmoped", 2);
    };
}

} // namespace

TEST(SelectglobalmopoTest, LockedBikesShowTheirPrice) {
    struct Case {
        int bike;
        const char* price;
    };
    const Case cases[] = {{1, "2 500"}, {3, "25 000"}, {14, "150 000"}, {17, "500 000"}};
    for (const Case& c : cases) {
        GarageScene g(lockedOn(c.bike, 0));
        EXPECT_EQ(g.text("selectglobalprize"), c.price) << c.bike;
        EXPECT_EQ(g.local("selectglobalmopo"), Vec3(0));
        EXPECT_EQ(g.world.require("selectglobalmopo").requireComponent<selectglobalmopo>().mopo, c.bike);
    }
}

TEST(SelectglobalmopoTest, TheUnlockBuysWithEnoughCoinsOnly) {
    struct Case {
        int coins;
        bool buys;
        const char* coinText;
    };
    // Bike 2 costs 6 000.
    const Case cases[] = {
        {5999, false, ""}, {6000, true, "0"}, {6001, true, "1"}, {2147483647, true, "2147477647"},
        {-10, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        GarageScene g(lockedOn(2, c.coins));
        // Taken before the click, so a refused purchase is compared with what the label really
        // showed, not with a formatted balance.
        std::string before = g.text("coins");
        g.click("selectglobalmopo");
        EXPECT_EQ(g.key(keys::unlocked(2)), c.buys ? 1 : 0);
        EXPECT_EQ(g.key("coins"), c.buys ? c.coins - 6000 : c.coins);
        EXPECT_EQ(g.key("paidmoped"), c.buys ? 3 : 2);
        EXPECT_EQ(g.world.require("openpartsmenu").requireComponent<Button>().interactable, c.buys);
        if (c.buys) {
            EXPECT_EQ(g.text("coins"), c.coinText);
            // A finished purchase moves the button far to the side, while a refused one leaves it
            // at the origin.
            EXPECT_EQ(g.world.require("selectglobalmopo").transform().position(), Vec3(9990, 0, 0));
            g.run(0.2f);
            EXPECT_TRUE(g.world.require("parts1").transform().child(0).object().activeSelf());
        } else {
            EXPECT_EQ(g.text("coins"), before) << "too few coins change nothing";
            EXPECT_EQ(g.local("selectglobalmopo"), Vec3(0));
        }
    }
}
