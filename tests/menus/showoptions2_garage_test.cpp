/*
 * Checks the garage menus by clicking buttons by name in a freshly built garage and reading back
 * what changed: panel positions, the camera pivot, saved keys and the scene index. A panel counts
 * as open when it sits at its anchor or at the origin, and as closed when it is parked far off
 * screen. Scene changes show only after frames have run. The league test instead sets shownumber
 * on one button and calls showopti() itself, and its steps build on each other in a single scene.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/video_player.h"
#include "game/garage/parts/saveparts.h"
#include "game/menus/names.h"
#include "game/menus/showoptions2.h"
#include "game/modes/league/draggamelogic.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Parking places of closed panels, which differ by panel: partsmenu goes to kH1 and paintmenu to
// kH2.
const Vec3 kH1{9990, 150, 0};
const Vec3 kH2{99990, 150, 0};
// Camera pivot positions: kP1 is the usual one, and kP2, 0.87 further along x, belongs to the
// paint and upgrades menus.
const Vec3 kP1{0.13f, -4.8f, 40.31f};
const Vec3 kP2{1.0f, -4.8f, 40.31f};

// A function passed as before replaces the default one, so a test that saves its own keys has to
// set varit and newplayergarages again.
struct Menus : GarageScene {
    explicit Menus(const std::function<void(PreferenceStore&)>& before =
                       [](PreferenceStore& p) {
                           p.setInt("varit", 1);
                           p.setInt("newplayergarages", 1);
                       })
        : GarageScene(before) {}
    Vec3 pivot() { return world.require("camerapivot").transform().position(); }
    // Goes by child order: the sliders must remain the first child of Main Camera.
    bool sliders() { return world.require("Main Camera").transform().child(0).object().activeSelf(); }
    Vec3 anchorOf(const char* a) { return local(a); }
};

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST(GarageMenusTest, EachMenuOpensAtItsAnchorAndClosesAgain) {
    struct Case {
        const char* open;
        const char* close;
        const char* panel;
        const char* anchor;
        Vec3 pivot;
        // Expected value of the showroom's working while the menu is open; only the upgrades menu
        // sets it to 0, and closing must bring back 1.
        int drag;
    };
    const Case cases[] = {
        {"openpartsmenu", "partsmenu/closebutton", "partsmenu", "menuparent", kP1, 1},
        {"openpaintmenu", "paintmenu/closebutton", "paintmenu", "menuparent3", kP2, 1},
        {"openupgradesmenu", "upgradeskehys/closebutton", "upgradeskehys", "menuparent3", kP2, 0},
        {"statstab", nullptr, "statspohja", "menuparent5", kP1, 1},
        {"tuningtab", nullptr, "kustompohja", "menuparent5", kP1, 1},
        {"racetab", nullptr, "racepohja", "menuparent6", kP1, 1},
    };
    for (const Case& c : cases) {
        Menus m;
        m.click(c.open);
        EXPECT_EQ(m.local(c.panel), m.anchorOf(c.anchor)) << c.open;
        expectNear(m.pivot(), c.pivot);
        EXPECT_EQ(m.showroom().working, c.drag) << c.open;
        // The three tabs have no close button in this table, so only their opening is checked.
        if (!c.close)
            continue;
        Object& panel = m.world.require(c.panel);
        // The button is looked up under its panel because partsmenu, paintmenu and upgradeskehys
        // each have a child named closebutton. The path in c.close serves only as a flag and as
        // failure text.
        runCalls(m.world, panel.transform().find("closebutton")->object().requireComponent<Button>().onClick);
        EXPECT_NE(m.local(c.panel), m.anchorOf(c.anchor)) << c.close;
        EXPECT_EQ(m.showroom().working, 1) << c.close;
        expectNear(m.pivot(), kP1);
    }
}

TEST(GarageMenusTest, RaceTabShowsItsVideoPlaying) {
    Menus m;
    Object& child = m.world.require("racepohja").transform().child(0).object();
    EXPECT_EQ(child.name(), menus::kVideoPlayer);
    VideoPlayer& video = child.requireComponent<VideoPlayer>();
    EXPECT_FALSE(video.isPlaying);
    m.click("racetab");
    EXPECT_TRUE(child.activeSelf());
    EXPECT_TRUE(video.isPlaying);
    float at = video.time;
    m.world.advance(0.5f);
    EXPECT_GT(video.time, at);
}

TEST(GarageMenusTest, PaintMenuWidensTheViewAndShowsTheSlidersWithoutSpecialPaint) {
    Menus m;
    m.click("openpaintmenu");
    EXPECT_EQ(m.world.require("Main Camera").requireComponent<Camera>().fieldOfView, 71.4f);
    EXPECT_TRUE(m.sliders());
    EXPECT_EQ(m.local("mopoinfomenu"), kH1);
    // Goes straight from paint to upgrades without closing first: opening the second menu must
    // itself park the first, hide the sliders and return the info panel to its place.
    m.click("openupgradesmenu");
    EXPECT_FALSE(m.sliders());
    EXPECT_EQ(m.local("paintmenu"), kH2);
    EXPECT_EQ(m.local("mopoinfomenu"), m.local("mopoinfopaikka"));
}

TEST(GarageMenusTest, ClosingThePartsMenuRefitsAndRecomputes) {
    Menus m;
    m.click("openpartsmenu");
    rendertiedot& bike = m.shown();
    // The part is put on the bike directly, which lifts arvoacc to 110. Closing the menu must take
    // it back to 50, so the assert on 110 proves there was a change to undo.
    bike.paidparts[6] = 5;
    bike.loadfrompre = 0;
    bike.calculatepowers3();
    ASSERT_EQ(m.key("arvoacc"), 110);
    // A leftover price of 7 shows that closing clears it to 0.
    m.world.require("savepartsbutton").requireComponent<saveparts>().prize = 7;
    runCalls(m.world, m.world.require("partsmenu")
                          .transform()
                          .find("closebutton")
                          ->object()
                          .requireComponent<Button>()
                          .onClick);
    EXPECT_EQ(m.key("arvoacc"), 50);
    EXPECT_EQ(m.world.require("savepartsbutton").requireComponent<saveparts>().prize, 0);
}

TEST(GarageMenusTest, RideStartsWriteTheModeAndTheBike) {
    struct Case {
        const char* button;
        int maa;
        int dailyevent;
    };
    // With maa saved as 77, the test drive keeps it, the two free rides overwrite it with 999, and
    // the daily event writes 0 and is the only one to set dailyevent.
    const Case cases[] = {{"gotoplay", 999, 0},
                          {"freeridebutton", 999, 0},
                          {"dailyeventbutton", 0, 1},
                          {"gototestdrive2", 77, 0}};
    for (const Case& c : cases) {
        Menus m([](PreferenceStore& p) {
            p.setInt("varit", 1);
            p.setInt("newplayergarages", 1);
            p.setInt("maa", 77);
            p.setInt("playerisin", 3);
        });
        m.showroom().mopo = 0;
        m.click(c.button);
        EXPECT_EQ(m.key("maa"), c.maa) << c.button;
        EXPECT_EQ(m.key("dailyevent"), c.dailyevent) << c.button;
        EXPECT_EQ(m.key("playerisin"), 0) << c.button << ": a ride that is not a league heat";
        EXPECT_EQ(m.key("mopo"), 0);
        // Must be checked before the frame below, which switches to the ride scene.
        EXPECT_FALSE(m.world.findAllWithTag("loading").empty()) << c.button;
        m.frame();
        EXPECT_EQ(m.world.sceneIndex(), kRideScene) << c.button;
    }
}

TEST(GarageMenusTest, SettingsOpenAndTheCareerResetAsksFirst) {
    Menus m([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setInt("coins", 5000);
        p.setInt("ismanual", 1);
    });
    m.click("settingsbutton");
    EXPECT_EQ(m.local("settingsmenu"), Vec3(0));
    m.click("resetcareerbutton");
    EXPECT_TRUE(m.world.require("resetconfirm").activeSelf());
    m.click("resetno");
    // Answering no takes the question away and leaves the coins alone, so the reset button has to
    // be clicked again before resetyes can be.
    EXPECT_EQ(m.world.find("resetconfirm"), nullptr);
    EXPECT_EQ(m.key("coins"), 5000);
    m.click("resetcareerbutton");
    m.click("resetyes");
    EXPECT_EQ(m.key("coins"), 0);
    EXPECT_EQ(m.key("ismanual"), 1) << "a manual gearbox survives the reset";
    // Two frames pass before the scene is checked, where a ride start needs one.
    m.frame();
    m.frame();
    EXPECT_EQ(m.world.sceneIndex(), kGarageScene);
    EXPECT_EQ(m.key("newplayergarages"), 1) << "the garage opens as on a first run";
}

TEST(GarageMenusTest, GearboxSwitchNamesTheNewMode) {
    Menus m;
    m.click("manualbutton");
    EXPECT_EQ(m.text("manualtext"), "Mode:\nManual");
    EXPECT_EQ(m.key("ismanual"), 1);
    m.click("manualbutton");
    EXPECT_EQ(m.text("manualtext"), "Mode:\nAutomatic");
    EXPECT_EQ(m.key("ismanual"), 0);
}

TEST(GarageMenusTest, TheNameMenuStoresACleanName) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Outer spaces are trimmed, tabs and line breaks inside are dropped, a blank name keeps the
    // old one, and 26 letters are cut to 24, ending at x. The menu closes in all four cases, the
    // blank one included.
    const Case cases[] = {
        {"  Ville  ", "Ville"},
        {"A\tB\nC", "ABC"},
        {"   ", "Old"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
    };
    for (const Case& c : cases) {
        Menus m([](PreferenceStore& p) {
            p.setInt("varit", 1);
            p.setInt("newplayergarages", 1);
            p.setString("myname", "Old");
        });
        m.click("namebutton");
        EXPECT_EQ(m.local("namemenu"), Vec3(0));
        m.world.require("InputFieldname").requireComponent<InputField>().text = c.typed;
        m.click("savenamebutton");
        EXPECT_EQ(m.world.prefs().getString("myname"), c.stored) << c.typed;
        EXPECT_EQ(m.text("nametext"), c.stored);
        EXPECT_NE(m.local("namemenu"), Vec3(0));
    }
}

TEST(GarageMenusTest, CloseEverythingPlainsTheBackButtons) {
    Menus m;
    m.click("openpartsmenu");
    m.click("primarybackbutton");
    EXPECT_EQ(m.local("partsmenu"), kH1);
    EXPECT_FALSE(m.sliders());
}

namespace {

// The base class has built the garage by the time this constructor body runs, so the lookups find
// their objects.
struct League : Menus {
    League() {
        logic = &world.require("gamelogic").requireComponent<draggamelogic>();
        button = world.require("shopbutton").getComponent<showoptions2>();
    }
    // Reaches a case of showopti() by number through the shop button, whichever button normally
    // carries that number.
    void open(int number) {
        button->shownumber = number;
        button->showopti();
    }
    draggamelogic* logic = nullptr;
    showoptions2* button = nullptr;
};

} // namespace

TEST(GarageMenusTest, TheFirstLeagueOpeningEverHoldsTheFirstFillBack) {
    League l;
    l.open(1);
    EXPECT_EQ(l.local("levelwindow"), Vec3(0));
    EXPECT_EQ(l.logic->tayttaanyt, 1);
    EXPECT_EQ(l.key("firstpress"), 1);
    // The first opening sets the timer far below zero, which delays the fill. The saved firstpress
    // marks it as done, so the second opening leaves the timer at the 0 set by the test.
    EXPECT_EQ(l.logic->tayttotimer, -200.0f);
    EXPECT_FALSE(l.world.require("seriesbutton2").requireComponent<Button>().interactable);
    EXPECT_FALSE(l.world.require("primarybackbutton").requireComponent<Button>().interactable);
    EXPECT_EQ(l.world.require("primarybackbutton").requireComponent<Image>().sprite, l.button->yellow);
    EXPECT_NE(l.world.find("leaguehint"), nullptr) << "the first opening's hint";
    l.logic->tayttotimer = 0.0f;
    l.open(1);
    EXPECT_EQ(l.logic->tayttotimer, 0.0f) << "later openings only fill";
    l.world.prefs().setInt("enemypoints30", 9999);
    l.logic->naytalista();
    // A planted wrong value: after open(10) it must read 1, which shows that the position was
    // worked out anew and not just kept.
    l.world.prefs().setInt("myposition", 30);
    l.open(10);
    EXPECT_EQ(l.key("myposition"), 1) << "the standings case refills the rows";
    EXPECT_EQ(l.local("levelmenu"), Vec3(0));
    EXPECT_TRUE(l.world.require("levelmenu").transform().child(0).object().activeSelf());
    // Here 77 closes the league window: filling stops, the window is parked and the back button
    // loses its yellow sprite.
    l.open(77);
    EXPECT_EQ(l.logic->tayttaanyt, 0);
    EXPECT_EQ(l.local("levelwindow"), Vec3(9990, 0, 0));
    EXPECT_EQ(l.world.require("primarybackbutton").requireComponent<Image>().sprite, l.button->empty);
}
