/*
 * Seeds a bike with fitted parts, opens the sell menu, and checks the offer, the sale and what the
 * garage shows afterwards. The offer is the price divided by 1.7 and rounded, plus bike number x
 * 200 for every variant step above stock, plus 1000. The sale tests click opensellmenu before
 * sellnowbutton, then step a frame before asking which bike is shown. One test checks instead that
 * saved variants are fitted to the shown bike after a delay.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/common/keys.h"
#include "game/common/part_slots.h"
#include "game/garage/parts/sellmenu.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Bike 3 (price 25 000) owned, with slot 7 at variant 3 and slot 1 at variant 5.
void ownedSportBike(PreferenceStore& p) {
    // With these two keys set the garage opens as a later visit, without the first visit's naming
    // menu.
    p.setInt("varit", 1);
    p.setInt("newplayergarages", 1);
    p.setInt("mopo", 3);
    p.setInt(keys::unlocked(3), 1);
    p.setInt(keys::parts(3, 7), 3);
    p.setInt(keys::parts(3, 1), 5);
    // Marks variant 5 of slot 1 as paid, so the sale test can see that paid marks are cleared
    // along with the fitted variants.
    p.setInt(keys::partsPaid(3, 1, 5), 1);
    p.setInt("coins", 500);
}

} // namespace

TEST(SellmenuTest, TheOfferCountsThePriceAndEveryVariantStep) {
    GarageScene g(ownedSportBike);
    g.click("opensellmenu");
    // R(25000 / 1.7) = 14706, + 3 x (2 + 4) x 200, + 1000.
    EXPECT_EQ(g.world.require("sellmenu").requireComponent<sellmenu>().mopedworth, 14706 + 3600 + 1000);
    EXPECT_EQ(g.text("sellprizeinfo"), "Sell your\nSport 600\nFor 19306 ?");
    EXPECT_EQ(g.local("sellmenu"), Vec3(0));
}

TEST(SellmenuTest, ASaleResetsTheBikeAndShowsThePreviousOne) {
    GarageScene g(ownedSportBike);
    g.click("opensellmenu");
    g.click("sellnowbutton");
    EXPECT_EQ(g.key("coins"), 500 + 19306);
    EXPECT_EQ(g.text("coins"), "19 806");
    EXPECT_EQ(g.key(keys::unlocked(3)), 0);
    // Reset means variant 1, the stock part, and not a missing key.
    EXPECT_EQ(g.key(keys::parts(3, 7)), 1);
    EXPECT_EQ(g.key(keys::partsPaid(3, 1, 5)), 0);
    EXPECT_EQ(g.key("mopo"), 0);
    g.frame();
    // The saved selection falls back to the first moped, yet the turntable shows bike 2, one below
    // the sold bike 3, even though it is not owned here.
    EXPECT_EQ(g.shown().mopo, 2);
    EXPECT_TRUE(g.world.require("coinefektiparent").transform().child(0).object().activeSelf());
}

TEST(SellmenuTest, TheFirstMopedCannotBeSold) {
    GarageScene g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
    });
    g.click("opensellmenu");
    EXPECT_EQ(g.text("sellprizeinfo"), "Cant sell\nfirst moped");
    EXPECT_FALSE(g.world.require("sellnowbutton").requireComponent<Button>().interactable);
}

// A fitted carbon rim shows its carbon variant 0.15 s after the bike is shown.
TEST(SavepartsTest, TheSavedVariantsAreFittedOnTheShownBike) {
    GarageScene g(ownedSportBike);
    EXPECT_TRUE(g.world.require("parts7").transform().child(0).object().activeSelf()) << "not yet";
    g.run(0.2f);
    // Variants count from 1 and children from 0: variant 3 of slot 7 is child 2, and variant 5 of
    // slot 1 is child 4.
    EXPECT_TRUE(g.world.require("parts7").transform().child(2).object().activeSelf());
    EXPECT_FALSE(g.world.require("parts7").transform().child(0).object().activeSelf());
    Object& rim = g.world.require("parts1").transform().child(4).object();
    EXPECT_EQ(rim.requireComponent<MeshRenderer>().material()->name, "specialpaint13");
}

TEST(SellmenuTest, SaleValues) {
    struct Case {
        int prize;
        int bike;
        std::vector<std::pair<int, int>> fitted; // slot, variant
        int worth;
    };
    const Case cases[] = {
        {10000, 3, {}, 6882},
        {10000, 3, {{7, 3}, {1, 5}}, 10482},
        {25000, 3, {{9, 3}, {1, 5}}, 19306},
        {2500, 1, {}, 2471}, // R(1470.588) = 1471
        {17, 2, {}, 1010},   // 10.0 exactly
        {500000, 17, {{17, 5}}, 294118 + 17 * 4 * 200 + 1000},
    };
    for (const Case& c : cases) {
        // Starts from stock in every slot, so only the listed slots add steps. For bike 17 with
        // slot 17 at variant 5 that is four steps: 17 x 4 x 200 = 13600.
        SlotVariants v = stockVariants();
        for (auto [slot, variant] : c.fitted)
            v[static_cast<std::size_t>(slot - 1)] = variant;
        EXPECT_EQ(saleValue(c.prize, c.bike, v), c.worth) << c.prize << " bike " << c.bike;
    }
}

// A sale paid onto a balance at the int limit keeps the largest balance instead of wrapping round.
TEST(SellmenuTest, ASaleOnAFullBalanceDoesNotWrap) {
    GarageScene g([](PreferenceStore& p) {
        // Runs first so that the coins set below replace its 500. Adding the 19306 offer to this
        // balance would pass the int limit.
        ownedSportBike(p);
        p.setInt("coins", 2147483647);
    });
    g.click("opensellmenu");
    g.click("sellnowbutton");
    EXPECT_EQ(g.key("coins"), 2147483647);
    EXPECT_EQ(g.text("coins"), "2147483647");
}

// The last bike the player owned besides the first moped: after the sale only the moped is left, and
// the turntable shows it.
TEST(SellmenuTest, SellingTheLastOwnedBikeLeavesTheFirstMoped) {
    GarageScene g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setInt("mopo", 1);
        p.setInt(keys::unlocked(1), 1);
    });
    g.click("opensellmenu");
    EXPECT_EQ(g.text("sellprizeinfo"), "Sell your\nBalloon 50cc\nFor 2471 ?");
    g.click("sellnowbutton");
    g.frame();
    EXPECT_EQ(g.shown().mopo, 0);
    // The first moped counts as unlocked although no unlock key was seeded for it, which is why
    // the play button can be pressed.
    EXPECT_EQ(g.shown().unlocked, 1);
    EXPECT_TRUE(g.world.require("gotoplay").requireComponent<Button>().interactable);
    EXPECT_EQ(g.key(keys::unlocked(1)), 0);
    EXPECT_EQ(g.key("coins"), 2471);
}
