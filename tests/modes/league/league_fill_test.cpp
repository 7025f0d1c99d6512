// The league's timed fill: its turns, the draws, the first fill ever and the player's join.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/selectable.h"
#include "tests/modes/league/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// Fixed steps until the first turn seats someone (or passes), from `timer`.
int stepsToFirstTurn(LeagueGarage& g, float timer, int joinSeries) {
    draggamelogic& l = g.league();
    // The timer and the join come after this call, since starting a fill clears the previous join.
    l.taytasarjat();
    l.tayttotimer = timer;
    if (joinSeries)
        l.into(joinSeries);
    // The turn counter moves even when a turn seats nobody, which makes it a better sign than the
    // number of seated riders.
    int turn = l.tayttovuoro;
    for (int step = 1; step <= 1000; ++step) {
        g.steps(1);
        if (l.tayttovuoro != turn)
            return step;
    }
    // No expected step count is negative, so a fill that never takes a turn fails the comparison.
    return -1;
}

/// A league past its first fill ever.
void pastTheFirstFill(PreferenceStore& p) {
    // With both flags set, a fill draws its riders normally instead of placing riders 29 and 30 in
    // Noob.
    p.setInt("ekakisa", 1);
    p.setInt("ekakisaa", 1);
}

} // namespace

TEST(LeagueFillTest, TurnsComeAfterTheirPeriodFromEachStart) {
    struct Case {
        float timer;
        int join;
        int steps;
    };
    // The counts fit a timer that gains 0.5 a step before the join and 10 after it, with a turn
    // once it is above 40. From 0 that takes 81 steps (40.5) or 5 steps (50); from -200 it takes
    // 481 or 25, and from 39 only 3.
    const Case cases[] = {
        {0.0f, 0, 81},                    // 1.62 s before the player joins
        {0.0f, 2, 5},                     // 0.1 s after
        {-200.0f, 0, 481},                // the first opening ever
        {-200.0f, 1, 25},  {39.0f, 0, 3}, // a timer kept from an earlier fill comes early
    };
    for (const Case& c : cases) {
        LeagueGarage g(pastTheFirstFill);
        EXPECT_EQ(stepsToFirstTurn(g, c.timer, c.join), c.steps) << c.timer << " join " << c.join;
        // The turn puts the timer back to 0, so a negative start delays only the first turn.
        EXPECT_EQ(g.league().tayttotimer, 0.0f);
    }
}

TEST(LeagueFillTest, EachSeriesDrawsFromItsRangesAndTheTurnsGoRound) {
    LeagueGarage g(pastTheFirstFill);
    draggamelogic& l = g.league();
    l.taytasarjat();
    for (int turn = 0; turn < 20; ++turn) {
        // Already past the limit, so every fixed step takes a turn; twenty of them fill five
        // series of four.
        l.tayttotimer = 41.0f;
        l.fixedUpdate();
    }
    struct Range {
        int first;
        int last;
    };
    // For each series the range of slot 0, then the one shared by slots 1 and 2, then that of slot
    // 3. Neighbouring series overlap, for example at 23 and 24 in Noob and Rookie, so the ranges
    // alone don't rule out a rider seated twice. The player's id 30 is in none of them.
    const Range ranges[5][3] = {{{25, 29}, {23, 29}, {23, 29}},
                                {{19, 22}, {17, 24}, {16, 25}},
                                {{13, 16}, {11, 18}, {10, 19}},
                                {{7, 10}, {7, 12}, {6, 13}},
                                {{1, 6}, {1, 8}, {1, 8}}};
    std::vector<int> all;
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(l.howmanyin[static_cast<size_t>(s)], 4);
        EXPECT_EQ(g.text("namelist" + std::to_string(s + 1) + "a"), "4/4");
        for (int k = 0; k < 4; ++k) {
            int id = l.gamers[static_cast<size_t>(s)][static_cast<size_t>(k)];
            const Range& r = ranges[s][k == 0 ? 0 : (k == 3 ? 2 : 1)];
            EXPECT_GE(id, r.first) << "series " << s + 1 << " slot " << k;
            EXPECT_LE(id, r.last) << "series " << s + 1 << " slot " << k;
            all.push_back(id);
        }
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "no rider twice";
    // Twenty turns are four full rounds of the five series, which brings the counter back to its
    // start.
    EXPECT_EQ(l.tayttovuoro, 0);
    // A line per rider: its name and its place in the standings.
    int first = l.gamers[0][0];
    std::string name = g.world.prefs().getString("enemyname" + std::to_string(first));
    // Each line begins with its line break, hence the one extra character in the comparison.
    EXPECT_EQ(g.text("namelist1").substr(0, name.size() + 1), "\n" + name);
}

TEST(LeagueFillTest, TheFirstFillEverSeatsRider29AndThenThePlayerInNoob) {
    LeagueGarage g;
    draggamelogic& l = g.league();
    EXPECT_EQ(l.saa[0], 3) << "the first weather of Noob";
    l.taytasarjat();
    // Calls the turns directly for series 1 to 5 in rotation, without waiting for the timer.
    for (int turn = 0; turn < 20; ++turn)
        l.tayta(turn % 5 + 1);
    EXPECT_EQ(l.gamers[0][0], 29);
    EXPECT_EQ(l.gamers[0][3], 30);
    EXPECT_EQ(l.playerisin, 1);
    EXPECT_EQ(g.key("ekakisa"), 1);
    EXPECT_EQ(g.key("ekakisaa"), 1);
    // The number after the name is the place in the standings: without points the player is last
    // of thirty.
    EXPECT_NE(g.text("namelist1").find("\nMe 30"), std::string::npos);
    // The next fill draws as usual.
    l.taytasarjat();
    for (int turn = 0; turn < 20; ++turn)
        l.tayta(turn % 5 + 1);
    // Both flags are stored by now, so the player stays out unless into() is called.
    EXPECT_EQ(l.playerisin, 0);
    EXPECT_NE(l.gamers[0][3], 30);
}

TEST(LeagueFillTest, AJoinTakesTheNextSlotOnceADayAndNeverAFullSeries) {
    LeagueGarage g(pastTheFirstFill);
    draggamelogic& l = g.league();
    l.taytasarjat();
    // Noob has four slots, so the fifth turn meets a full series and must pass without harm.
    for (int turn = 0; turn < 5; ++turn)
        l.tayta(1); // Noob full
    l.into(1);
    EXPECT_EQ(l.playerisin, 0);
    EXPECT_EQ(g.text("namelist1a"), "4/4");
    // Seats one rider in Rookie first, so the join has to land in slot 1 and not in slot 0.
    l.tayta(2);
    g.click("seriesbutton2");
    EXPECT_EQ(l.playerisin, 2);
    EXPECT_EQ(l.gamers[1][1], 30);
    EXPECT_EQ(g.text("namelist2a"), "2/4");
    l.into(3);
    EXPECT_EQ(l.playerisin, 2);
    EXPECT_EQ(l.howmanyin[2], 0) << "a second join changes nothing but the count";
    EXPECT_EQ(g.text("namelist3a"), "0/4");
    // Opening the window again clears the series and the join; the turn carries on.
    l.tayttovuoro = 3;
    l.tayttotimer = 12.0f;
    // Closing stops the fill. The click on the shop button below starts it again with empty
    // series, but from the turn it had reached.
    l.closeee();
    EXPECT_EQ(l.tayttaanyt, 0);
    g.click("shopbutton");
    EXPECT_EQ(l.playerisin, 0);
    EXPECT_EQ(l.howmanyin[1], 0);
    EXPECT_EQ(g.text("namelist2"), "");
    EXPECT_EQ(l.tayttovuoro, 3);
    EXPECT_EQ(l.tayttaanyt, 1);
}

TEST(LeagueFillTest, AFullTableStartsThePlayersRaceDayInTheRide) {
    LeagueGarage g(pastTheFirstFill);
    g.click("shopbutton");
    g.click("seriesbutton1");
    // The fill runs on its own timer here. The limit of 200 frames turns a fill that never ends
    // into a failed check instead of a hang.
    for (int i = 0; i < 200 && g.world.sceneIndex() == kGarageScene; ++i)
        g.frame();
    EXPECT_EQ(g.world.sceneIndex(), kRideScene);
    EXPECT_EQ(g.key("playerisin"), 1);
    std::vector<int> slots;
    for (int k = 0; k < 4; ++k)
        slots.push_back(g.key(keys::enemyList(k)));
    // The player's slot depends on how many riders Noob had at the join, so only the single
    // presence of id 30 is checked.
    EXPECT_EQ(std::count(slots.begin(), slots.end(), 30), 1);
    EXPECT_EQ(g.key("day"), 2);
}
