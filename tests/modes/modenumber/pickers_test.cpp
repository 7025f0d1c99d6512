/*
 * Builds a tiny ride menu in memory and checks how its level pickers, track buttons and expert
 * switch read and write the saved preferences. The preferences are filled before the ride scene
 * loads, so the components open on what a test has saved. A test then calls click(), pluslevel()
 * or minuslevel() directly and reads the outcome from the preferences, the labels, the respawn
 * counter and the scene. Respawns are read before inGarage(), which runs the frame that brings in
 * the garage.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/memory_preferences.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/modes/modenumber/expertmodee.h"
#include "game/modes/modenumber/levelpicker.h"
#include "game/modes/modenumber/selecttrack.h"

using namespace ks;

namespace {

/// Counts the respawns the pickers ask for.
class RestartCounter : public Component {
public:
    KS_COMPONENT(RestartCounter)
    int restarts = 0;
    void restart2() { ++restarts; }
};

// Registered as "restart" with a method "restart2", so a call made by those names lands in the
// counter.
void RestartCounter::describe(Describe<RestartCounter>& d) {
    d.name("restart").method("restart2", &RestartCounter::restart2);
}

/// The ride menu's small world: the rider on the bike (or loose after a crash), "restart", the level
/// labels, a drift and a lava picker and a track button of each kind; scene 0 is the "garage" here.
struct Menu {
    World world;
    RestartCounter* restart = nullptr;

    // `seated` makes "Player" a child of the bike or leaves it loose. The ride builder captures
    // `this`, so a Menu has to stay where it was built.
    template <class Save> Menu(Save save, bool seated = true) {
        world.setPrefs(std::make_unique<MemoryPreferences>());
        save(world.prefs());
        world.registerScene(kGarageScene, "garage", [](World& w) { w.create("garage"); });
        world.registerScene(kRideScene, "ride", [this, seated](World& w) {
            Object& bike = w.create("mopo");
            w.create("Player", seated ? &bike.transform() : nullptr);
            restart = &w.create("restart").addComponent<RestartCounter>();
            for (const char* label : {"trackdriftleveltext", "tracklavaleveltext"})
                w.create(label).addComponent<Text>();
            picker<selectdriftlevel>(w, "drift");
            picker<selectlavalevel>(w, "lava");
            track(w, "free", 0, 0);
            track(w, "forsale", 4, 5000);
        });
        world.loadSceneNow(kRideScene);
        world.frame(0.0f);
    }
    // Creation order fixes the indices shown() uses: minus is child 0, plus is child 1.
    template <class P> static void picker(World& w, const char* name) {
        Object& o = w.create(name);
        w.create("minus", &o.transform());
        w.create("plus", &o.transform());
        o.addComponent<P>();
    }
    // Caption, lock and price become children 0, 1 and 2. The sum charged is the number in prize;
    // the text "5 000" is just a label.
    static void track(World& w, const char* name, int number, int price) {
        Object& o = w.create(name);
        w.create("caption", &o.transform()).addComponent<Text>().text = "Track";
        w.create("lock", &o.transform());
        w.create("price", &o.transform()).addComponent<Text>().text = "5 000";
        auto& t = o.addComponent<selecttrack>();
        t.maanumero = number;
        t.prize = price;
    }
    template <class P> P& get(const char* name) { return world.require(name).requireComponent<P>(); }
    std::string label(const char* name) { return world.require(name).requireComponent<Text>().text; }
    bool shown(const char* picker, int child) {
        return world.require(picker).transform().child(child).object().activeSelf();
    }
    // Runs a frame first, so that a scene load asked for by a click can take place.
    bool inGarage() {
        world.frame(0.0f);
        return world.find("garage") != nullptr;
    }
};

} // namespace

// The mode number holds the level as an offset: 301 is drift 1 and 150 is lava 50. An offset past
// the last level is cut to it, so 399 gives 35 and 299 gives 149. Drift 300 has offset 0, which is
// no level, and falls back to the highest open one, 3, while lava does have a level 0, at 100. A
// saved highest level out of range, such as INT_MIN or 100000, counts as 1.
TEST(LevelPickers, OpenAtTheLevelOfTheModeNumberElseAtTheHighestOpenLevel) {
    struct Case {
        const char* what;
        int maa;
        int maxdrift, maxlava;
        int drift, lava;
        // Minus shows above level 1 and plus below the highest open level: with 3 open, plus shows
        // at drift 1 and is hidden at 3.
        bool driftMinus, driftPlus, lavaMinus;
    };
    const Case cases[] = {
        {"free ride", 999, 0, 0, 1, 1, false, false, false},
        {"drift 300 is no drift level", 300, 3, 1, 3, 1, true, false, false},
        {"drift 301", 301, 3, 1, 1, 1, false, true, false},
        {"drift 399 settles on 35", 399, 1, 1, 35, 1, true, false, false},
        {"lava 100 is level 0", 100, 1, 1, 1, 0, false, false, false},
        {"lava 299 settles on 149", 299, 1, 1, 1, 149, false, false, true},
        {"a ladder number in the lava range", 150, 1, 1, 1, 50, false, false, true},
        {"a damaged highest level", 5, INT_MIN, 100000, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        Menu m([&](PreferenceStore& p) {
            p.setInt("maa", c.maa);
            p.setInt("maxdriftlevel", c.maxdrift);
            p.setInt("maxlavalevel", c.maxlava);
        });
        EXPECT_EQ(m.get<selectdriftlevel>("drift").selectedlevel, c.drift) << c.what;
        EXPECT_EQ(m.get<selectlavalevel>("lava").selectedlevel, c.lava) << c.what;
        EXPECT_EQ(m.label("trackdriftleveltext"), "Level " + std::to_string(c.drift) + " /35") << c.what;
        EXPECT_EQ(m.label("tracklavaleveltext"), "Level " + std::to_string(c.lava) + " /149") << c.what;
        EXPECT_EQ(m.shown("drift", 0), c.driftMinus) << c.what;
        EXPECT_EQ(m.shown("drift", 1), c.driftPlus) << c.what;
        EXPECT_EQ(m.shown("lava", 0), c.lavaMinus) << c.what;
        // INT_MIN holds for any int, so the row that saves 0 is the one tested here.
        EXPECT_GE(m.world.prefs().getInt("maxdriftlevel"), c.maxdrift == 0 ? 1 : INT_MIN)
            << "0 is written back as 1";
    }
}

TEST(LevelPickers, MinusAndPlusStayWithinTheOpenLevels) {
    Menu m([](PreferenceStore& p) {
        p.setInt("maxdriftlevel", 35);
        p.setInt("maa", 333);
    });
    auto& drift = m.get<selectdriftlevel>("drift");
    EXPECT_EQ(drift.selectedlevel, 33);
    drift.pluslevel();
    EXPECT_TRUE(m.shown("drift", 1));
    drift.pluslevel();
    EXPECT_EQ(drift.selectedlevel, 35);
    EXPECT_FALSE(m.shown("drift", 1)) << "plus shows only up to 34";
    // A hidden plus can still be called, so pluslevel() has to keep the limit itself.
    drift.pluslevel();
    EXPECT_EQ(drift.selectedlevel, 35);
    EXPECT_EQ(m.label("trackdriftleveltext"), "Level 35 /35");
    // 34 presses lead from 35 down to 1; the other six must change nothing.
    for (int i = 0; i < 40; ++i)
        drift.minuslevel();
    EXPECT_EQ(drift.selectedlevel, 1);
    EXPECT_FALSE(m.shown("drift", 0));
    EXPECT_TRUE(m.shown("drift", 1));
}

// With no highest level saved both pickers stand at 1, so a click writes 100 + 1 or 300 + 1. A
// seated rider is sent to the garage; a loose one gets one restart2() and stays in the ride scene.
TEST(LevelPickers, APressStartsTheLevelFromTheGarageOrByARespawnAfterACrash) {
    for (bool seated : {true, false}) {
        Menu m([](PreferenceStore& p) { p.setInt("maa", 999); }, seated);
        // Time stands still as in a paused ride; click() has to set the scale back to 1.
        m.world.setTimeScale(0.0f);
        m.get<selectlavalevel>("lava").click();
        EXPECT_EQ(m.world.prefs().getInt("maa"), 101) << seated;
        EXPECT_EQ(m.world.timeScale(), 1.0f);
        EXPECT_EQ(m.restart->restarts, seated ? 0 : 1);
        EXPECT_EQ(m.inGarage(), seated);
    }
    Menu d([](PreferenceStore& p) { p.setInt("maa", 999); });
    d.get<selectdriftlevel>("drift").click();
    EXPECT_EQ(d.world.prefs().getInt("maa"), 301);
}

// Exactly the price is enough: 5000 coins leave 0 and 80000 leave 75000, while 4999 buys nothing
// and leaves the mode number and the unlock flag as they were.
TEST(TrackButtons, ATrackForSaleIsBoughtWithEnoughCoinsOnly) {
    struct Case {
        int coins;
        bool bought;
    };
    for (Case c : {Case{4999, false}, Case{5000, true}, Case{80000, true}}) {
        Menu m(
            [&](PreferenceStore& p) {
                p.setInt("coins", c.coins);
                p.setInt("maa", 7);
            },
            false);
        m.get<selecttrack>("forsale").click();
        PreferenceStore& p = m.world.prefs();
        EXPECT_EQ(p.getInt("coins"), c.bought ? c.coins - 5000 : c.coins) << c.coins;
        EXPECT_EQ(p.getInt("maa"), c.bought ? 4 : 7) << c.coins;
        EXPECT_EQ(p.getInt("unlockedmaa4"), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(m.restart->restarts, 0) << "a purchase loads the garage even after a crash";
        EXPECT_EQ(m.inGarage(), c.bought) << c.coins;
    }
}

// The flag unlockedmaa4 is the one a purchase of track 4 sets. With it, 100 coins do for a track
// priced 5000, because nothing is charged.
TEST(TrackButtons, APaidOrFreeTrackIsChosenWithoutCharge) {
    Menu m([](PreferenceStore& p) {
        p.setInt("coins", 100);
        p.setInt("unlockedmaa4", 1);
        p.setInt("doublecoinswatched", 12);
    });
    auto& paid = m.get<selecttrack>("forsale");
    EXPECT_EQ(paid.unlocked, 1);
    Transform& t = paid.transform();
    EXPECT_EQ(t.child(0).object().requireComponent<Text>().text, "Select");
    // The lock is moved far away, not removed, so the price text remains child 2.
    EXPECT_EQ(t.child(1).localPosition(), Vec3(9999, 9999, 9999));
    EXPECT_EQ(t.child(2).object().requireComponent<Text>().text, "");
    paid.click();
    EXPECT_EQ(m.world.prefs().getInt("coins"), 100);
    EXPECT_EQ(m.world.prefs().getInt("maa"), 4);
    EXPECT_EQ(m.world.prefs().getInt("doublecoinswatched"), 8) << "10 or more becomes 8";

    Menu f(
        [](PreferenceStore& p) {
            p.setInt("maa", 320);
            p.setInt("doublecoinswatched", 9);
        },
        false);
    auto& free = f.get<selecttrack>("free");
    EXPECT_EQ(free.transform().child(0).object().requireComponent<Text>().text, "Track") << "never for sale";
    free.click();
    EXPECT_EQ(f.world.prefs().getInt("maa"), 0);
    EXPECT_EQ(f.restart->restarts, 1) << "the loose rider rides on after a respawn";
    EXPECT_EQ(f.world.prefs().getInt("doublecoinswatched"), 9);
}

// The button needs both the switch and a fitting bike: bike 5 keeps it in expert mode and loses it
// without, and bikes 0 and 23 lose it even with the switch on.
TEST(ExpertMode, TheGearButtonStaysOnlyInExpertModeOnABikeThatHasOne) {
    struct Case {
        int expert;
        int bike;
        bool keeps;
    };
    for (Case c : {Case{1, 5, true}, Case{1, 0, false}, Case{1, 23, false}, Case{0, 5, false}}) {
        World w;
        w.setPrefs(std::make_unique<MemoryPreferences>());
        w.prefs().setInt("expertmode", c.expert);
        w.prefs().setInt("mopo", c.bike);
        w.registerScene(kGarageScene, "garage", [](World& g) { g.create("garage"); });
        w.registerScene(kRideScene, "ride", [](World& r) {
            r.create("gearbutton");
            r.create("Toggle").addComponent<Toggle>().isOn = false;
            r.create("expert").addComponent<expertmodee>().ready = 1;
        });
        w.loadSceneNow(kRideScene);
        w.frame(0.0f);
        w.frame(0.0f);
        EXPECT_EQ(w.find("gearbutton") != nullptr, c.keeps) << c.expert << " " << c.bike;
        EXPECT_EQ(w.require("Toggle").requireComponent<Toggle>().isOn, c.expert == 1);
        // click() is called directly here, not through the toggle, so the toggle is turned over by
        // hand first. The stored switch must then agree with it.
        w.require("Toggle").requireComponent<Toggle>().isOn = c.expert == 0;
        w.require("expert").requireComponent<expertmodee>().click();
        EXPECT_EQ(w.prefs().getInt("expertmode"), c.expert == 0 ? 1 : 0);
        w.frame(0.0f);
        EXPECT_NE(w.find("garage"), nullptr);
    }
}
