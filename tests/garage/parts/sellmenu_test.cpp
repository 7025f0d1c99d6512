#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/common/keys.h"
#include "game/garage/parts/sellmenu.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Bike 3 (price 25 000) owned, with slot 7 at variant 3 and slot 1 at variant 5.
void ownedSportBike(PreferenceStore& p) {
    p.setInt("varit", 1);
    p.setInt("newplayergarages", 1);
    p.setInt("mopo", 3);
    p.setInt(keys::unlocked(3), 1);
    p.setInt(keys::parts(3, 7), 3);
    p.setInt(keys::parts(3, 1), 5);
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
    EXPECT_EQ(g.key(keys::parts(3, 7)), 1);
    EXPECT_EQ(g.key(keys::partsPaid(3, 1, 5)), 0);
    EXPECT_EQ(g.key("mopo"), 0);
    g.frame();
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
    EXPECT_TRUE(g.world.require("parts7").transform().child(2).object().activeSelf());
    EXPECT_FALSE(g.world.require("parts7").transform().child(0).object().activeSelf());
    Object& rim = g.world.require("parts1").transform().child(4).object();
    EXPECT_EQ(rim.requireComponent<MeshRenderer>().material()->name, "specialpaint13");
}
