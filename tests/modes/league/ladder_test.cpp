// The drag ladder in the garage: the lists' rows and marks, a row's press and the start button.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/menus/showoptions2.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/league/startchallenge.h"
#include "tests/modes/league/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Opens the ladder window by its buttons and checks the rows' components, the start button and the
// stored keys that carry the choice into the ride. The helpers find rows by index from 0 in one
// content list, which all four ladder buttons fill with their own opponents. Each test clicks a
// ladder button before it touches a row. A row's press then stores the opponent and sets the start
// button, and clicking that button leads to the ride scene one frame later.
struct Ladder : LeagueGarage {
    using LeagueGarage::LeagueGarage;
    // Reached through the first button, yet it also serves after a click on the other three,
    // because they share this content object.
    Transform& list() {
        return world.require("ladderbutton1").requireComponent<showoptions2>().contentlevels->transform();
    }
    // The search covers only the first child of the window, and its result is dereferenced at
    // once, so the name has to exist there.
    Object& inWindow(const char* name) {
        return world.require("levelmenu").transform().child(0).find(name)->object();
    }
    // Counts from 0 and hides the fixture's row(), which takes a standings place from 1.
    Transform& row(int i) { return list().child(i); }
    startchallenge& challenge(int i) { return row(i).object().requireComponent<startchallenge>(); }
    std::string rowText(int i, int child) {
        return row(i).child(child).object().requireComponent<Text>().text;
    }
    bool startUsable() { return world.require("startcompetion").requireComponent<Button>().interactable; }
    // Runs the row button's own onClick calls, so a locked row can be pressed as well.
    void press(int i) { runCalls(world, row(i).object().requireComponent<Button>().onClick); }
};

} // namespace

TEST(LadderTest, EachListShowsItsHundredOpponentsAndOpensOnlyItsFirst) {
    struct Case {
        const char* button;
        int first;
    };
    for (Case c : {Case{"ladderbutton1", 101}, Case{"ladderbutton2", 201}, Case{"ladderbutton3", 301},
                   Case{"ladderbutton4", 401}}) {
        // A new garage for each button keeps one list's scroll and choice out of the next case.
        Ladder g;
        g.click(c.button);
        EXPECT_EQ(g.text("startcompetiontext"), "select\nopponent");
        EXPECT_FALSE(g.startUsable());
        EXPECT_EQ(g.local("levelmenu"), Vec3(0));
        EXPECT_TRUE(g.inWindow("ladderview").activeSelf());
        EXPECT_FALSE(g.inWindow("standingspanel").activeSelf());
        const std::vector<std::string>& names = g.world.require("enemy").requireComponent<enemy>().names;
        // The first, second and last of the hundred rows: the open one, the first locked one and
        // the end of the list.
        for (int i : {0, 1, 99}) {
            EXPECT_EQ(g.challenge(i).challengenumber, c.first + i);
            // Ranks run against the row index: row 0 shows 100 and row 99 shows 1.
            EXPECT_EQ(g.rowText(i, 1), std::to_string(100 - i));
            // Opponent numbers start at 1 and the names at index 0, so opponent 201 is names[200].
            std::string shown = names[static_cast<size_t>(c.first + i - 1)];
            std::replace(shown.begin(), shown.end(), ' ', '\n');
            EXPECT_EQ(g.rowText(i, 2), shown);
            EXPECT_EQ(g.challenge(i).unlocked, i == 0 ? 1 : 0) << c.button << " row " << i;
            EXPECT_FALSE(g.row(i).child(0).object().activeSelf());
        }
        EXPECT_EQ(g.list().localPosition(), Vec3(0)) << "nothing beaten: no scroll";
    }
}

TEST(LadderTest, BeatenAndOpenMarksAndTheScrollPerBeatenOpponent) {
    // The key with one "d" marks an opponent as beaten, the one with two only as open. Two
    // opponents are beaten here, 102 and 105, and 150 is merely open.
    Ladder g([](PreferenceStore& p) {
        p.setInt("maaunlocked102", 1);
        p.setInt("maaunlocked105", 1);
        p.setInt("maaunlockedd150", 1);
    });
    // Read before the first click, because opening the list already moves it.
    float y = g.list().position().y;
    g.click("ladderbutton1");
    EXPECT_EQ(g.challenge(1).iswon, 1);
    EXPECT_EQ(g.challenge(1).unlocked, 1);
    EXPECT_TRUE(g.row(1).child(0).object().activeSelf());
    EXPECT_EQ(g.row(1).child(0).object().requireComponent<Image>().sprite, g.challenge(1).gold);
    // Row 49 is opponent 150, as 101 + 49 = 150.
    EXPECT_EQ(g.challenge(49).iswon, 0);
    EXPECT_EQ(g.challenge(49).unlocked, 1) << "open without being beaten";
    // Opponent 103 stays locked although 102 before it is beaten.
    EXPECT_EQ(g.challenge(2).unlocked, 0);
    // Integer division makes the step a whole number, so a height of 700 gives 77 and not 77.8.
    // The expected position has to be rounded the same way.
    int step = static_cast<int>(g.world.system<UiSystem>()->screenSize(g.world).y) / 9;
    EXPECT_EQ(g.list().position().y, y - 2.0f * static_cast<float>(step));
    g.click("ladderbutton1");
    EXPECT_EQ(g.list().position().y, y - 4.0f * static_cast<float>(step)) << "the moves add up";
    runCalls(g.world, g.world.require("levelmenu")
                          .transform()
                          .find("closebutton")
                          ->object()
                          .requireComponent<Button>()
                          .onClick);
    // Closing the window is what takes the list back to its start; opening it again only adds to
    // the offset.
    EXPECT_EQ(g.list().localPosition(), Vec3(0));
}

TEST(LadderTest, PressingARowChoosesItsOpponentAndTheStartButtonRides) {
    Ladder g;
    g.click("ladderbutton1");
    g.press(3); // opponent 104, locked
    EXPECT_FALSE(g.startUsable());
    EXPECT_EQ(g.text("startcompetiontext"), "Locked");
    EXPECT_EQ(g.key("maa"), 104) << "stored also for a locked opponent";
    const std::vector<std::string>& names = g.world.require("enemy").requireComponent<enemy>().names;
    // Opponent 104 has index 103 in the names, and row 3 has rank 100 - 3 = 97.
    EXPECT_EQ(g.text("opponentnametext"), names[103] + "\nRank 97");
    enemyspawn& stand = g.world.require("enemyspawn").requireComponent<enemyspawn>();
    // The stand keeps the number counted from 0, one less than the stored "maa", and uses it as
    // index into the bike types.
    EXPECT_EQ(stand.challengenumber, 103);
    EXPECT_EQ(stand.moponumero, stand.enemybiketype[103]);
    g.frame();
    Object* bike = g.world.find("vastusmopo");
    ASSERT_NE(bike, nullptr) << "the opponent's bike on the stand";
    EXPECT_EQ(bike->transform().parent(), &g.world.require("enemyplacee").transform());
    g.press(0); // opponent 101, the series' first
    EXPECT_TRUE(g.startUsable());
    EXPECT_EQ(g.text("startcompetiontext"), "Race");
    // A league series left over from before, so that the 0 expected after the click proves that
    // the ladder start clears it.
    g.world.prefs().setInt("playerisin", 3);
    g.showroom().mopo = 0;
    g.click("startcompetion");
    EXPECT_EQ(g.key("mopo"), 0);
    EXPECT_EQ(g.key("maa"), 101);
    EXPECT_EQ(g.key("playerisin"), 0) << "a ladder race is not a league heat";
    EXPECT_FALSE(g.world.findAllWithTag("loading").empty());
    g.frame();
    EXPECT_EQ(g.world.sceneIndex(), kRideScene);
}

TEST(LadderTest, RowStateByNumberAndMarks) {
    Ladder g;
    g.click("ladderbutton1");
    struct Case {
        int number;
        int iswon;
        int unlocked;
    };
    // Number 1 and the first of each hundred from 101 are open without a win; 57 and 500 are open
    // only because they are won. The locked 2 and 402 follow open cases on the same component, so
    // check() must also clear the flag, not just set it.
    const Case cases[] = {{1, 0, 1},   {2, 0, 0},   {101, 0, 1}, {201, 0, 1}, {301, 0, 1},
                          {401, 0, 1}, {402, 0, 0}, {57, 1, 1},  {500, 1, 1}, {100, 0, 0}};
    startchallenge& c = g.challenge(0);
    for (const Case& k : cases) {
        c.challengenumber = k.number;
        c.iswon = k.iswon;
        c.check();
        EXPECT_EQ(c.unlocked, k.unlocked) << k.number;
        EXPECT_EQ(g.row(0).child(0).object().activeSelf(), k.iswon == 1) << k.number;
    }
    // Opponent 1 can always be raced.
    c.challengenumber = 1;
    // The last case left iswon at 0 too, so only the number 1 can let this press through. No row
    // was pressed before, so the start button was still unusable.
    c.unlocked = 0;
    c.click();
    EXPECT_TRUE(g.startUsable());
}
