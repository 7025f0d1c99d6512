// The league's table, standings and race-day start in the garage scene.
#include <gtest/gtest.h>

#include <set>

#include "tests/modes/league/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

// Starts the garage on empty or prepared saves and checks how the league turns the per-rider keys
// into sorted rows and how a race day changes them. Saved values go in through the fixture's
// callback, because the table is read while the garage loads. Tests of a full table write the
// seats straight into the component, after taytasarjat() where they call it, since that call
// empties the series. With the player seated, aloitapelit() pays the other series and leads to the
// ride; without the player, the day just moves on.
TEST(LeagueTableTest, TheFirstRunTableAndItsStandings) {
    LeagueGarage g;
    EXPECT_EQ(g.key("pelattu"), 1);
    EXPECT_EQ(g.key("day"), 1);
    EXPECT_EQ(g.text("dailytext"), "Day 1");
    struct Place {
        int place;
        const char* name;
        const char* points;
    };
    const Place top[] = {{1, "V. Salo", "560"},  {2, "M. Kallio", "380"}, {3, "J. Brandt", "290"},
                         {4, "N. Ferro", "280"}, {5, "A. Tanabe", "270"}, {29, "J. Palo", "10"},
                         {30, "Me", "0"}};
    for (const Place& p : top) {
        EXPECT_EQ(g.rowText(p.place, 1), std::to_string(p.place));
        EXPECT_EQ(g.rowText(p.place, 2), p.name) << p.place;
        EXPECT_EQ(g.rowText(p.place, 3), p.points) << p.place;
    }
    EXPECT_EQ(g.key("myposition"), 30);
    EXPECT_EQ(g.key("enemybike1"), 9);
    EXPECT_EQ(g.key("enemybike14"), 6);
    EXPECT_EQ(g.key("enemybike30"), 1);
    EXPECT_EQ(g.points(14), 160);
    EXPECT_EQ(g.key("enemynumber17"), 17);
    EXPECT_EQ(g.key("enemyposition23"), 23);
}

TEST(LeagueTableTest, EqualPointsRankTheHigherIdFirstAndThePlayerRowIsGreen) {
    // Prepares a played save, so the garage sorts these points instead of setting up its first
    // table.
    LeagueGarage g([](PreferenceStore& p) {
        p.setInt("pelattu", 1);
        for (int id = 1; id <= 30; ++id) {
            p.setInt(keys::rider(keys::Rider::Points, id), 100 - id);
            p.setInt(keys::rider(keys::Rider::Number, id), id);
            p.setInt(keys::rider(keys::Rider::Position, id), id);
            p.setString(keys::rider(keys::Rider::Name, id), "R" + std::to_string(id));
        }
        p.setString("enemyname30", "Me");
        // Riders 5, 7 and 30 all have 95 points, behind riders 1 to 4 with 99 to 96. The tie gives
        // places 5, 6 and 7 to ids 30, 7 and 5, and rider 6 follows with 94.
        p.setInt("enemypoints30", 95); // level with id 5
        p.setInt("enemypoints7", 95);  // and id 7
    });
    struct Case {
        int place;
        const char* name;
    };
    for (const Case& c : {Case{4, "R4"}, Case{5, "Me"}, Case{6, "R7"}, Case{7, "R5"}, Case{8, "R6"}})
        EXPECT_EQ(g.rowText(c.place, 2), c.name) << c.place;
    // The place is kept twice, in the save and in the component, and both have to agree with the
    // row.
    EXPECT_EQ(g.key("myposition"), 5);
    EXPECT_EQ(g.league().myposition, 5);
    Vec4 green{0, 1, 0, 1};
    EXPECT_EQ(g.row(5).object().requireComponent<Image>().colour, green);
    EXPECT_EQ(g.row(5).child(2).object().requireComponent<Text>().colour, green);
    EXPECT_NE(g.row(4).object().requireComponent<Image>().colour, green);
}

TEST(LeagueTableTest, ARaceDayInMediumPaysTheOtherSeriesAndLeavesTheRideItsKeys) {
    LeagueGarage g;
    draggamelogic& l = g.league();
    l.taytasarjat();
    // Index 2 is Medium, where the player sits in slot 2. The ids in the other series decide who
    // is paid.
    l.gamers = {{{25, 26, 27, 28}, {19, 20, 21, 22}, {13, 14, 30, 15}, {7, 8, 9, 10}, {1, 2, 3, 4}}};
    l.howmanyin = {4, 4, 4, 4, 4};
    // Series are numbered from 1 here, so 3 stands for index 2 of the seats and of the weather.
    l.playerisin = 3;
    l.saa = {0, 1, 2, 3, 0};
    l.aloitapelit();
    struct Paid {
        int id;
        int before;
        int gain;
    };
    // Pay follows the slot within a series: Noob gives 3, 2, 1 and 0, so rider 25 goes from 50 to
    // 53. Rider 13 leads Medium but gains nothing yet, because the player's own series is decided
    // in the ride.
    const Paid paid[] = {{25, 50, 3},  {26, 40, 2},  {27, 30, 1},  {28, 20, 0},  {19, 110, 7}, {21, 90, 3},
                         {13, 170, 0}, {7, 230, 15}, {10, 200, 0}, {1, 560, 20}, {3, 290, 12}, {4, 270, 0}};
    for (const Paid& p : paid)
        EXPECT_EQ(g.points(p.id), p.before + p.gain) << "rider " << p.id;
    EXPECT_EQ(g.points(30), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g.key(keys::enemyList(k)), l.gamers[2][static_cast<size_t>(k)]);
    // The keys number the series from 1 and the slots from 0, so this is the first seat of Pro,
    // which is l.gamers[4][0].
    EXPECT_EQ(g.key(keys::gamers(5, 0)), 1);
    EXPECT_EQ(g.key(keys::gamers(1, 3)), 28);
    EXPECT_FALSE(g.world.prefs().hasKey(keys::gamers(3, 0))) << "the ride writes the player's series";
    EXPECT_EQ(g.key("playerisin"), 3);
    EXPECT_EQ(g.key("run"), 0);
    // The weather of the player's series, taken from index 2 of the five values set above.
    EXPECT_EQ(g.key("saais"), 2);
    EXPECT_EQ(g.key("pituusis"), 1);
    EXPECT_EQ(g.key("day"), 2);
    EXPECT_EQ(g.key("arvospeed"), g.shown().totalspeed) << "the ride drives the bike on show";
    // The keys are all written before this frame; the scene changes only with it.
    g.frame();
    EXPECT_EQ(g.world.sceneIndex(), kRideScene);
}

TEST(LeagueTableTest, ADayWithoutThePlayerShowsTheFullPanelAndPaysNothing) {
    LeagueGarage g;
    draggamelogic& l = g.league();
    l.taytasarjat();
    // Rider 16 has the seat that would make this a race day for the player, and taytasarjat() has
    // left playerisin at 0.
    l.gamers = {{{25, 26, 27, 28}, {19, 20, 21, 22}, {13, 14, 16, 15}, {7, 8, 9, 10}, {1, 2, 3, 4}}};
    l.howmanyin = {4, 4, 4, 4, 4};
    // One frame is enough for the league to see that every series has four riders and to end the
    // day by itself.
    g.frame();
    EXPECT_EQ(l.tayttaanyt, 0);
    EXPECT_EQ(g.local("fullseriesmenu"), Vec3(0));
    EXPECT_EQ(g.key("day"), 2);
    EXPECT_EQ(g.text("dailytext"), "Day 2");
    // Rider 1 has the first seat in Pro, worth 20 points on a race day, but keeps the 560 of the
    // first table.
    EXPECT_EQ(g.points(1), 560);
    EXPECT_FALSE(g.world.prefs().hasKey(keys::gamers(1, 0)));
    EXPECT_EQ(g.world.sceneIndex(), kGarageScene);
    g.click("nextdaybutton");
    // The panel is hidden by moving it far to the side; at position 0 it is on screen.
    EXPECT_EQ(g.local("fullseriesmenu"), Vec3(9990, 0, 0));
    // The button also starts the next fill, with the series emptied again.
    EXPECT_EQ(l.tayttaanyt, 1);
    EXPECT_EQ(l.howmanyin[0], 0);
}

TEST(LeagueTableTest, DamagedLeagueKeysAreRepairedOrReadAsNoValue) {
    LogCapture log;
    LeagueGarage g([](PreferenceStore& p) {
        p.setInt("pelattu", 1);
        for (int id = 1; id <= 30; ++id) {
            p.setInt(keys::rider(keys::Rider::Points, id), 300 - id);
            p.setInt(keys::rider(keys::Rider::Number, id), id);
            p.setInt(keys::rider(keys::Rider::Position, id), id);
            p.setString(keys::rider(keys::Rider::Name, id), "R" + std::to_string(id));
        }
        p.setInt("enemyposition4", 9);        // rider 9 twice, rider 4 lost
        p.setInt("enemynumber12", -7);        // out of range
        p.setInt("enemypoints2", 2147483640); // a step from overflowing
        p.setInt("day", -3);
        p.setInt("myposition", 99);
    });
    EXPECT_GE(log.count("rider ids were damaged"), 1);
    // A damaged entry falls back to the id of its own slot, so the thirty entries name every rider
    // once again.
    EXPECT_EQ(g.key("enemyposition4"), 4);
    EXPECT_EQ(g.key("enemynumber12"), 12);
    // A day below 1 is read as the first day.
    EXPECT_EQ(g.league().day, 1);
    // A set drops repeated names, so a rider listed twice would leave fewer than thirty.
    std::set<std::string> names;
    for (int place = 1; place <= 30; ++place)
        names.insert(g.rowText(place, 2));
    EXPECT_EQ(names.size(), 30u) << "every rider once";
    draggamelogic& l = g.league();
    // Rider 2 leads Rookie and is second in Pro as well. The 7 points of Rookie alone bring
    // 2147483640 to exactly 2147483647, the largest int, so the 15 of Pro would overflow without
    // the limit.
    l.gamers = {{{25, 26, 27, 28}, {2, 20, 21, 22}, {13, 14, 30, 15}, {7, 8, 9, 10}, {1, 2, 3, 4}}};
    l.playerisin = 3;
    l.aloitapelit();
    EXPECT_EQ(g.points(2), 2147483647) << "points stop at the top";
}
