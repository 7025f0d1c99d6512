/*
 * Drives the garage view through simulated buttons, touches and the mouse wheel, and checks bike
 * browsing, turning, zooming and what opening the garage sets up. Input takes effect when a frame
 * is stepped, so pointer events are followed by a frame before anything is read. Browsing replaces
 * the bike object, and the old one goes away at the end of the frame. The showroom's working value
 * gates dragging: at 0 a drag turns nothing, while a pinch still zooms.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/garage/parts/saveparts.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// Lower left of the 1280 x 720 screen, where a drag turns the view.
constexpr Vec2 kStart{300, 150};

// A garage scene with one-finger gestures. Each gesture method queues one pointer event and steps
// exactly one frame, so a test knows how many times the turn was applied.
struct Drag : GarageScene {
    using GarageScene::GarageScene;
    Transform& pivot() { return world.require("camerapivot").transform(); }
    void touchAt(Vec2 p) {
        input().pointerDown(0, p);
        frame();
    }
    void moveTo(Vec2 p) {
        input().pointerMove(0, p);
        frame();
    }
    void lift() {
        input().pointerUp(0);
        frame();
    }
    /// The view's angles before and after one move of the finger from kStart to kStart + by.
    std::pair<Vec3, Vec3> turnBy(Vec2 by) {
        touchAt(kStart);
        // Read after the touch frame, so the difference holds only what the move did.
        Vec3 before = pivot().localEulerAngles();
        moveTo(kStart + by);
        Vec3 after = pivot().localEulerAngles();
        lift();
        return {before, after};
    }
};

// Signed turn between two angles across the 0/360 seam. From 359.5 to 0.12 the plain difference is
// -359.38, which becomes +0.62.
float turned(float before, float after) {
    float d = after - before;
    return d > 180 ? d - 360 : d < -180 ? d + 360 : d;
}

} // namespace

TEST(RendercameraTest, BrowsingWrapsAroundTheEighteenBikes) {
    GarageScene g([](PreferenceStore& p) { p.setInt("mopo", 17); });
    EXPECT_EQ(g.shown().mopo, 17);
    g.click("nextbutton");
    // The new bike is counted only after this frame; before it the replaced one could still be
    // found under the same tag.
    g.frame();
    EXPECT_EQ(g.showroom().mopo, 0);
    EXPECT_EQ(g.shown().mopo, 0);
    EXPECT_EQ(g.world.findAllWithTag("rendermopo").size(), 1u) << "the old bike is gone at the frame's end";
    g.click("previousbutton");
    g.frame();
    EXPECT_EQ(g.shown().mopo, 17);
    EXPECT_EQ(g.key("mopo"), 17) << "browsing does not select";
}

TEST(RendercameraTest, BrowsingHidesThePanelsAndClearsThePrice) {
    GarageScene g;
    g.click("openupgradesmenu");
    // The price and the slider panel are first put into a state browsing must undo; otherwise the
    // checks below could pass without anything being cleared.
    g.world.require("savepartsbutton").requireComponent<saveparts>().prize = 40;
    g.world.require("Main Camera").transform().child(0).object().setActive(true);
    g.click("nextbutton");
    EXPECT_EQ(g.local("upgradeskehys"), Vec3(9990, 150, 0));
    EXPECT_EQ(g.local("paintmenu"), Vec3(99990, 150, 0));
    EXPECT_FALSE(g.world.require("Main Camera").transform().child(0).object().activeSelf());
    EXPECT_EQ(g.world.require("savepartsbutton").requireComponent<saveparts>().prize, 0);
    Vec3 at = g.world.require("camerapivot").transform().position();
    EXPECT_NEAR(at.x, 0.13f, 1e-4f);
}

TEST(RendercameraTest, DragRules) {
    struct Case {
        Vec2 by;
        float yaw;
        float pitch;
    };
    const Case cases[] = {
        {{30, 0}, 0, 0},
        {{0, 30}, 0, 0},
        {{-30, 30}, 0, 0},
        {{31, 0}, 0.62f, 0},
        {{-31, 10}, -0.62f, 0},
        {{0, 31}, 0, 0.62f},
        {{40, 40}, 0, 0.8f},
        {{40, -40}, 0, -0.8f},
        // Into the upper half or the right third: no turn.
        {{0, 250}, 0, 0},
        {{600, 0}, 0, 0},
    };
    // An axis has to move more than 30 px before it turns the view, at 0.02 degrees per pixel: 31
    // px gives 0.62. When both axes pass by the same amount, pitch wins and yaw stays. The last
    // two cases end at y = 400, above the middle of the 720 px height, and at x = 900, past two
    // thirds of the 1280 px width. A new scene per case keeps turns from adding up.
    for (const Case& c : cases) {
        Drag d;
        auto [before, after] = d.turnBy(c.by);
        EXPECT_NEAR(turned(before.y, after.y), c.yaw, 1e-3f) << c.by.x << ", " << c.by.y;
        EXPECT_NEAR(turned(before.x, after.x), c.pitch, 1e-3f) << c.by.x << ", " << c.by.y;
    }
}

TEST(RendercameraTest, TheTurnCountsFromWhereTheTouchBegan) {
    Drag d;
    d.touchAt(kStart);
    float start = d.pivot().localEulerAngles().y;
    d.moveTo(kStart + Vec2(100, 0));
    d.moveTo(kStart + Vec2(101, 0));
    // Each moving frame adds the whole offset from the touch point, not just the latest step: 100
    // px gives 2.0, then 101 px gives another 2.02.
    EXPECT_NEAR(turned(start, d.pivot().localEulerAngles().y), 2.0f + 2.02f, 1e-3f);
    d.frame(); // standing still turns nothing
    EXPECT_NEAR(turned(start, d.pivot().localEulerAngles().y), 4.02f, 1e-3f);
}

TEST(RendercameraTest, PitchSnapsBackBeyondTheViews) {
    struct Case {
        float from;
        float to;
    };
    const Case cases[] = {{25, 19}, {310, 310}, {325, 331}, {20, 20}, {300, 300}, {320, 320}, {330, 330}};
    for (const Case& c : cases) {
        Drag d;
        // Starts one degree low because the 50 px drag adds 50 x 0.02 = 1 degree, so the pitch
        // arrives at c.from before any snap. For 25 it goes from 24 to 25 and is put back to 19.
        // The limits 20, 300, 320 and 330 themselves stay where they are.
        d.pivot().setLocalEulerAngles(Vec3(c.from - 1.0f, 0, 0));
        d.touchAt(kStart);
        d.moveTo(kStart + Vec2(0, 50));
        EXPECT_NEAR(d.pivot().localEulerAngles().x, c.to, 2e-3f) << c.from;
    }
}

TEST(RendercameraTest, NoDragWhileAMenuHoldsTheView) {
    Drag d;
    // The drag is 100 px from the usual start, which would otherwise turn the view by 2 degrees,
    // so only this value can hold it still.
    d.showroom().working = 0;
    auto [before, after] = d.turnBy({100, 0});
    EXPECT_NEAR(turned(before.y, after.y), 0.0f, 1e-4f);
}

TEST(RendercameraTest, PinchZoomsWithinItsLimitsAndClosesThePaintMenu) {
    GarageScene g;
    Camera& cam = g.world.require("Main Camera").requireComponent<Camera>();
    g.showroom().working = 0;
    // Brought on screen first, so that the pinch is seen to send it away.
    g.world.require("paintmenu").transform().setLocalPosition(Vec3(0));
    g.input().pointerDown(0, Vec2(600, 400));
    g.input().pointerDown(1, Vec2(700, 400));
    // Lets the starting gap of 100 px register before a finger moves; the zoom follows the change
    // in that gap.
    g.frame();
    g.input().pointerMove(1, Vec2(650, 400)); // fingers close by 50 px: the view widens by 5 degrees
    g.frame();
    EXPECT_NEAR(cam.fieldOfView, 65.0f, 1e-4f);
    EXPECT_EQ(g.local("paintmenu"), Vec3(99990, 150, 0));
    // The gap grows from 50 to 650 px. At 0.1 degrees per pixel that would take 60 off the 65, so
    // the result stops at the lower limit of 40.
    g.input().pointerMove(1, Vec2(1250, 400));
    g.frame();
    EXPECT_EQ(cam.fieldOfView, 40.0f);
}

TEST(RendercameraTest, MouseWheelZoomsLikeAPinch) {
    GarageScene g;
    Camera& cam = g.world.require("Main Camera").requireComponent<Camera>();
    g.input().wheel(1.0f);
    g.frame();
    // One wheel step narrows the view by 2 degrees from 60, as much as spreading two fingers by 20
    // px.
    EXPECT_NEAR(cam.fieldOfView, 58.0f, 1e-4f);
}

TEST(RendercameraTest, FirstVisitNamesThePlayer) {
    GarageScene g;
    std::string name = g.world.prefs().getString("myname");
    ASSERT_EQ(name.rfind("Gamer", 0), 0u) << name;
    // Accepts the bare prefix, a number that does not start with 0, or a single 0. The size test
    // comes first so that name[5] is compared only when a character stands there.
    EXPECT_TRUE(name.size() == 5 || name[5] != '0' || name.size() == 6) << "no leading zeros: " << name;
    // The player's name is also stored in the list of enemy names, under number 30.
    EXPECT_EQ(g.world.prefs().getString("enemyname30"), name);
    EXPECT_EQ(g.text("nametext"), name);
    EXPECT_EQ(g.text("inputfieldtextt"), name);
    EXPECT_EQ(g.local("namemenu"), Vec3(0));
    EXPECT_TRUE(g.world.require("namemenu").transform().child(3).object().activeSelf());
    EXPECT_EQ(g.local("gototestdrive"), Vec3(9990, 150, 0));
    EXPECT_EQ(g.key("newplayergarages"), 1);
    EXPECT_EQ(g.key("shadow"), 1);
    EXPECT_TRUE(g.world.find("coinprefab2")) << "the welcome pop-up";
    // The balance label stays empty for the first second, so the run has to go just past it.
    g.run(1.1f);
    EXPECT_EQ(g.text("coins"), "0") << "the opening's balance shows zero as a digit";
}

// The headless screen is 1280 x 720 (16:9): the colour editor's slider panel is placed for it.
TEST(RendercameraTest, A16By9ScreenPlacesTheSliderPanel) {
    GarageScene g;
    Transform& panel = g.world.require("Main Camera").transform().child(0);
    EXPECT_EQ(panel.localScale(), Vec3(0.08f, 0.12f, 0.03f));
    EXPECT_EQ(panel.localPosition(), Vec3(-0.05f, 0.05f, 0.075f));
}

TEST(RendercameraTest, LaterVisitsKeepTheName) {
    GarageScene g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setString("myname", "Ville");
    });
    EXPECT_EQ(g.text("nametext"), "Ville");
    EXPECT_EQ(g.local("namemenu"), Vec3(9990, 0, 0));
    // Only rules out the place the first visit moves this button to; where it stands otherwise is
    // left open.
    EXPECT_NE(g.local("gototestdrive"), Vec3(9990, 150, 0));
}

TEST(RendercameraTest, TheBalanceShowsOneSecondAfterTheGarageOpens) {
    GarageScene g([](PreferenceStore& p) { p.setInt("coins", 1234567); });
    g.run(0.9f);
    EXPECT_EQ(g.text("coins"), "");
    // Brings the total to 1.1 s, so the two checks enclose the one-second mark.
    g.run(0.2f);
    EXPECT_EQ(g.text("coins"), "1 234 567");
}

TEST(RendercameraTest, ADamagedBikeIndexShowsNoBikeAndBrowsingGoesOn) {
    // Valid bikes are 0 to 17. From 40 the next button lands on 0 rather than 41, and from -5 the
    // previous button lands on 17 rather than -6.
    GarageScene g([](PreferenceStore& p) { p.setInt("mopo", 40); });
    EXPECT_EQ(g.world.find("mopo33"), nullptr);
    g.click("nextbutton");
    g.frame();
    EXPECT_EQ(g.shown().mopo, 0);
    g.showroom().mopo = -5;
    g.click("previousbutton");
    g.frame();
    EXPECT_EQ(g.shown().mopo, 17);
}

TEST(RendercameraTest, EveryBikeHasItsSlotsAndTags) {
    GarageScene g;
    for (int b = 0; b < kBikeCount; ++b) {
        g.showroom().mopo = b;
        g.showroom().activate();
        // Lets the previous bike go away first, since each bike uses the same object names and a
        // lookup could otherwise return the old one's parts.
        g.frame();
        Object& bike = g.world.require("mopo33");
        EXPECT_EQ(bike.requireComponent<rendertiedot>().mopo, b);
        EXPECT_EQ(bike.tag(), "rendermopo");
        for (int s = 1; s <= 17; ++s) {
            Object* slot = g.world.find("parts" + std::to_string(s));
            ASSERT_NE(slot, nullptr) << "bike " << b << " slot " << s;
            EXPECT_TRUE(slot->transform().isChildOf(bike.transform()));
            // One child for each variant, 1 to 5; a saved variant picks its child by position, so
            // the count has to hold for all slots.
            EXPECT_EQ(slot->transform().childCount(), 5) << "bike " << b << " slot " << s;
        }
        EXPECT_NE(g.world.find("takarenkaanpaikka"), nullptr);
        ASSERT_NE(g.world.find("stickerparent"), nullptr);
        EXPECT_EQ(g.world.find("stickerparent")->transform().childCount(), 9);
        EXPECT_FALSE(g.world.findAllWithTag("body1").empty()) << b;
        EXPECT_FALSE(g.world.findAllWithTag("chassis").empty()) << b;
    }
}
