// The fill over many seeds: it always ends with twenty different riders, and the player sits only
// in the series joined (or, on the first fill ever, in Noob).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/modes/league/draggamelogic.h"

using namespace ks;

namespace {

struct Outcome {
    int turns = 0;
    std::set<int> riders;
    int seatedPlayers = 0;
    int playerSeries = 0;
};

/// A whole fill of seed `seed`: the player joins `join` (0: never) before turn `joinTurn`.
Outcome fill(World& world, draggamelogic& league, std::uint32_t seed, int join, int joinTurn) {
    world.random().seed(seed);
    league.taytasarjat();
    Outcome o;
    while (std::any_of(league.howmanyin.begin(), league.howmanyin.end(), [](int n) { return n < 4; }) &&
           o.turns < 1000) {
        if (o.turns == joinTurn && join)
            league.into(join);
        league.tayta(o.turns % 5 + 1);
        ++o.turns;
    }
    for (size_t s = 0; s < 5; ++s)
        for (int id : league.gamers[s]) {
            o.riders.insert(id);
            if (id == 30) {
                ++o.seatedPlayers;
                o.playerSeries = static_cast<int>(s) + 1;
            }
        }
    return o;
}

} // namespace

TEST(LeagueFillProperty, TenThousandSeedsEndWithTwentyDistinctRiders) {
    World world;
    draggamelogic& league = world.create("gamelogic").addComponent<draggamelogic>();
    for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
        bool firstFillEver = seed % 10 == 0;
        world.prefs().deleteAll();
        if (!firstFillEver) {
            world.prefs().setInt("ekakisa", 1);
            world.prefs().setInt("ekakisaa", 1);
        }
        int join = static_cast<int>(seed % 6);          // 0: the player stays out
        int joinTurn = static_cast<int>(seed / 6 % 20); // sometimes after the series filled
        Outcome o = fill(world, league, seed, join, joinTurn);
        ASSERT_LT(o.turns, 1000) << "seed " << seed;
        ASSERT_EQ(o.riders.size(), 20u) << "seed " << seed;
        ASSERT_FALSE(o.riders.count(0)) << "seed " << seed;
        ASSERT_LE(o.seatedPlayers, 1) << "seed " << seed;
        for (int id : o.riders)
            ASSERT_TRUE(id >= 1 && id <= 30) << "seed " << seed;
        if (o.seatedPlayers == 1)
            ASSERT_TRUE(o.playerSeries == league.playerisin &&
                        (o.playerSeries == join || (firstFillEver && o.playerSeries == 1)))
                << "seed " << seed << " joined " << join << " seated in " << o.playerSeries;
        else
            ASSERT_EQ(league.playerisin, 0) << "seed " << seed;
    }
}

TEST(LeagueFillProperty, ADrawWhoseRangeIsTakenSeatsAnotherFreeRider) {
    // Rookie's slot 3 draws from 16 to 25, every one of them seated already.
    league::Seating seats{{{23, 24, 25, 0}, {20, 21, 22, 0}, {16, 17, 18, 19}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        int id = league::drawRider(random, seats, 2, 3);
        EXPECT_FALSE(league::seated(seats, id)) << id;
        EXPECT_TRUE(id >= 1 && id <= 29) << id;
        drawn.insert(id);
    }
    EXPECT_GT(drawn.size(), 5u) << "uniform among the free riders, not always the same one";
}
