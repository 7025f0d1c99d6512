/*
 * Covers the race day's table: who rides in which slot, how heats are scored and ranked, what the
 * day pays, and how the opponent's bike is built. Slot 3 holds the player, and scorelist counts
 * wins by slot. recordheat fills those counts, the ranking functions turn them into enemylist2
 * with the best first, and laskepointsit2 also pays coins and points by that order. Many tests
 * write the counts or bike values directly and call one step, so they need no ridden heats.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/particle_system.h"
#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;

TEST(Enemyspawn, SetUpPutsThePlayerInTheLastSlotAndNamesTheDay) {
    struct Case {
        int series;
        int slots[4];
        int expected[4];
        const char* title;
    };
    // Id 30 is the player. Setup swaps it with the last slot and leaves the rest in place: 12, 30,
    // 14, 15 becomes 12, 15, 14, 30. The last two rows already have it there and must not change.
    const Case cases[] = {
        {2, {30, 17, 18, 19}, {19, 17, 18, 30}, "Rookie Series"},
        {3, {12, 30, 14, 15}, {12, 15, 14, 30}, "Medium Series"},
        {5, {1, 2, 3, 30}, {1, 2, 3, 30}, "Pro Series"},
        {1, {25, 26, 27, 30}, {25, 26, 27, 30}, "Noob Series"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        League league;
        league.series = c.series;
        std::copy(std::begin(c.slots), std::end(c.slots), league.slots);
        RaceDay day(league, false);
        enemyspawn& s = day.table();
        EXPECT_TRUE(std::equal(s.enemylist.begin(), s.enemylist.end(), c.expected));
        EXPECT_EQ(day.text("menuinfoa2"), c.title);
        EXPECT_EQ(day.text("menurestarttext22"), "Restart");
        // The opponent of the first heat comes from slot 0 after the swap; enemynumber counts from
        // 0, so rider 19 is 18.
        EXPECT_EQ(day.opponent().enemynumber, c.expected[0] - 1);
        EXPECT_EQ(day.text("name1"), "rider" + std::to_string(c.expected[0]));
        EXPECT_EQ(day.text("scoreinfoa"), "1. rider" + std::to_string(c.expected[0]) + "\n\n2. rider" +
                                              std::to_string(c.expected[1]) + "\n\n3. rider" +
                                              std::to_string(c.expected[2]) + "\n\n4. Me");
        EXPECT_EQ(day.text("scoreinfoa2"), "0\n\n0\n\n0\n\n0");
    }
}

TEST(Enemyspawn, EachHeatScoresThePlayersPairAndOneOfTheOtherPair) {
    struct Case {
        int heat;
        int opponentSlot;
        int otherPair[2];
    };
    // Over three heats each slot meets each other slot once. The player meets slots 0, 1 and 2 in
    // turn, and the two left over form the second pair.
    const Case cases[] = {{0, 0, {1, 2}}, {1, 1, {2, 0}}, {2, 2, {0, 1}}};
    for (const Case& c : cases)
        for (bool playerWon : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "heat " << c.heat + 1 << (playerWon ? " won" : " lost"));
            RaceDay day({}, false);
            enemyspawn& s = day.table();
            s.recordheat(c.heat, playerWon);
            EXPECT_EQ(s.scorelist[3], playerWon ? 1 : 0);
            EXPECT_EQ(s.scorelist[static_cast<size_t>(c.opponentSlot)], playerWon ? 0 : 1);
            // The winner of the pair the player does not see is not known in advance, so only the
            // sum of their wins is fixed.
            EXPECT_EQ(s.scorelist[static_cast<size_t>(c.otherPair[0])] +
                          s.scorelist[static_cast<size_t>(c.otherPair[1])],
                      1);
            // The heat ridden again replaces its result.
            s.recordheat(c.heat, !playerWon);
            EXPECT_EQ(s.scorelist[3], playerWon ? 0 : 1);
            // A heat gives two wins, one for each pair. A repeated heat that added to its first
            // result would make this 4.
            int total = s.scorelist[0] + s.scorelist[1] + s.scorelist[2] + s.scorelist[3];
            EXPECT_EQ(total, 2);
        }
}

TEST(Enemyspawn, RankingPutsMostWinsFirstAndLaterSlotsFirstOnTies) {
    struct Case {
        int wins[4];
        int order[4]; // slots, best first
    };
    // With equal wins the higher slot goes first. Wins of 2, 1, 1, 2 put slot 3 before slot 0 and
    // slot 2 before slot 1, which gives the order 3, 0, 2, 1.
    const Case cases[] = {
        {{2, 2, 2, 0}, {2, 1, 0, 3}}, {{1, 1, 1, 3}, {3, 2, 1, 0}}, {{2, 1, 1, 2}, {3, 0, 2, 1}},
        {{0, 0, 0, 0}, {3, 2, 1, 0}}, {{3, 0, 2, 1}, {0, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        RaceDay day({}, false);
        enemyspawn& s = day.table();
        std::copy(std::begin(c.wins), std::end(c.wins), s.scorelist.begin());
        // The reset comes before the ranking, and the hand-written wins must survive it, as the
        // counts are compared with them below.
        s.nollaapointsit();
        s.laskepointsit();
        std::string names, counts;
        for (int i = 0; i < 4; ++i) {
            int slot = c.order[i];
            EXPECT_EQ(s.enemylist2[static_cast<size_t>(i)], s.enemylist[static_cast<size_t>(slot)]);
            names += (i ? "\n\n" : "") + std::to_string(i + 1) + ". rider" +
                     std::to_string(s.enemylist[static_cast<size_t>(slot)]);
            counts += (i ? "\n\n" : "") + std::to_string(c.wins[slot]);
        }
        EXPECT_EQ(day.text("scoreinfoa"), names);
        EXPECT_EQ(day.text("scoreinfoa2"), counts);
    }
}

TEST(Enemyspawn, TheDayPaysPrizeAndPointsByPlaceAndSeries) {
    struct Case {
        int series;
        int wins[4];
        int coins;
        int points;
        int position;
        const char* message;
    };
    // The place follows from the wins and the tie rule: in series 2 the player ties with slot 0 at
    // two wins and comes first as the later slot, for 10000 coins and 7 points. Fourth place pays
    // nothing and leaves the message empty.
    const Case cases[] = {
        {1, {0, 1, 2, 3}, 5000, 3, 1, "Congratulations!\n+5000 coins\n+3 points"},
        {1, {2, 0, 3, 1}, 1000, 1, 3, "Congratulations!\n+1000 coins\n+1 points"},
        {2, {2, 1, 1, 2}, 10000, 7, 1, "Congratulations!\n+10000 coins\n+7 points"},
        {3, {3, 0, 1, 2}, 15000, 8, 2, "Congratulations!\n+15000 coins\n+8 points"},
        {4, {3, 2, 1, 0}, 0, 0, 4, ""},
        {5, {1, 2, 3, 0}, 0, 0, 4, ""},
        {5, {3, 0, 1, 2}, 30000, 15, 2, "Congratulations!\n+30000 coins\n+15 points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series " << c.series << " place " << c.position);
        League league;
        league.series = c.series;
        RaceDay day(league, false);
        PreferenceStore& p = day.world.prefs();
        // A balance of 100 shows that the prize is added to the coins and does not replace them.
        p.setInt("coins", 100);
        enemyspawn& s = day.table();
        std::copy(std::begin(c.wins), std::end(c.wins), s.scorelist.begin());
        s.nollaapointsit();
        s.laskepointsit2();
        EXPECT_EQ(p.getInt("coins"), 100 + c.coins);
        EXPECT_EQ(s.position, c.position);
        EXPECT_EQ(day.text("scoreinfoa3"), c.message);
        EXPECT_EQ(p.getInt(keys::rider(keys::Rider::Points, 30)), c.points);
        int pointsGiven = 0;
        for (int id : s.enemylist)
            pointsGiven += p.getInt(keys::rider(keys::Rider::Points, id));
        EXPECT_GT(pointsGiven, 0) << "the first three get points whoever they are";
        // The final order is saved under keys made from the series and the place, so index 0 holds
        // the id of the winner.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(p.getInt(keys::gamers(c.series, k)), s.enemylist2[static_cast<size_t>(k)]);
        EXPECT_EQ(p.getInt("playedwell"), 1);
    }
}

TEST(Enemyspawn, TrophyShowsTwoSecondsLaterByPlace) {
    for (int position : {1, 2, 3, 4}) {
        SCOPED_TRACE(position);
        RaceDay day({}, false);
        enemyspawn& s = day.table();
        s.position = position;
        Object& idle = day.world.require("Idle");
        s.showtrophy();
        // The trophy is due 2 s after the call, so 1.9 s must still find it hidden and the further
        // 0.2 s must show it.
        day.run(1.9f);
        Transform& cups = day.world.require("voittoobjekti").transform().child(0);
        EXPECT_FALSE(cups.object().activeSelf());
        day.run(0.2f);
        // For fourth place the group of cups stays hidden, although its particle system plays and
        // the idle figure goes away as for the other places.
        EXPECT_EQ(cups.object().activeSelf(), position != 4);
        EXPECT_TRUE(cups.child(0).object().requireComponent<ParticleSystem>().isPlaying());
        // Child 0 is the particle effect, so the child index of a cup equals its place. activeSelf
        // reads the object's own flag, which stays meaningful for fourth place under a hidden
        // parent.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(cups.child(i).object().activeSelf(), i == position);
        EXPECT_FALSE(idle.activeSelf());
    }
}

TEST(Enemyspawn, OpponentBikeTypeRisesWithTheDay) {
    struct Case {
        int tableType;
        int day;
        int built;
    };
    // The type rises by one after day 100 and by one more after day 200, but the rise stops at 12:
    // type 11 on day 250 would be 13 and is built as 12. A table type already above 12, such as
    // 14, is kept.
    const Case cases[] = {{5, 100, 5},   {5, 101, 6},   {5, 200, 6}, {5, 201, 7},
                          {11, 250, 12}, {12, 150, 12}, {14, 50, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tableType << " on day " << c.day);
        League league;
        league.day = c.day;
        RaceDay day(league, false);
        day.run(0.3f);
        enemyspawn& s = day.table();
        // The value is changed after the day's own first build, then spawnenemy builds the bike
        // again with it. Entry 18 belongs to rider 19.
        s.enemybiketype[18] = c.tableType;
        s.spawnenemy();
        EXPECT_EQ(s.moponumero, c.built);
        EXPECT_EQ(s.challengenumber, 18);
        Object& bike = day.world.require("vastusmopo");
        EXPECT_EQ(bike.transform().parent(), &day.world.require("enemyplacee").transform());
    }
}

TEST(Enemyspawn, PaintThenVariantsATenthOfASecondApart) {
    struct Case {
        int color;
        int paintCell;
        int rims;
        int chasis;
    };
    // Colour 15 uses paint cell 14, one below its number, while 0 and 17 both end at cell 15.
    for (Case c : {Case{15, 14, 5, 1}, Case{0, 15, 1, 3}, Case{17, 15, 2, 5}}) {
        SCOPED_TRACE(c.color);
        RaceDay day({}, false);
        day.run(0.5f); // past the rider's own first build and its stages
        enemyspawn& s = day.table();
        s.color[18] = c.color;
        s.rims[18] = c.rims;
        s.chasis[18] = c.chasis;
        s.spawnenemy();
        // At 0.12 s the paint stage has run and the variant stage at about 0.2 s has not, so the
        // rear wheel still shows its first rim.
        day.run(0.12f);
        for (Object* piece : day.world.findAllWithTag("vastusbody"))
            EXPECT_EQ(piece->requireComponent<MeshRenderer>().material(),
                      s.specialpaint[static_cast<size_t>(c.paintCell)]);
        Transform& back = day.world.require("WheelBack1a").transform();
        EXPECT_TRUE(back.child(1).object().activeSelf()) << "variants wait for the second stage";
        day.run(0.1f);
        Transform& front = day.world.require("WheelFront1a").transform();
        // The same wheel object must still be in place, because back was taken before the second
        // stage and is read again below.
        ASSERT_EQ(&back, &day.world.require("WheelBack1a").transform());
        // Rims below 2 mean the standard rim 1. The rear wheel's rims are children 1 to 5 and the
        // front wheel's are children 0 to 4, so the front index is one lower.
        int rim = c.rims >= 2 ? c.rims : 1;
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(back.child(i).object().activeSelf(), i == rim);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(front.child(i).object().activeSelf(), i == rim - 1);
        Transform& frame = day.world.require("chassisparenta").transform();
        // Frame variants also start at 2: a value of 3 shows child 2, and 1 falls back to child 0.
        int shown = c.chasis >= 2 ? c.chasis - 1 : 0;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(frame.child(i).object().activeSelf(), i == shown);
        EXPECT_FLOAT_EQ(back.position().x, day.world.require("takarenkaanpaikka2").transform().position().x);
        EXPECT_FALSE(day.world.require("turbonpaikkaa").transform().child(1).object().activeSelf())
            << "the ride copy shows no turbo";
    }
}
