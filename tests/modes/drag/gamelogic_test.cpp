/*
 * Steps the ride scene through its countdown, launch and running clock and checks on which step
 * each thing happens. A fixed step is 0.02 s and a heat's clock starts at -4, or at -6 for the
 * first heat ever, so step 250 of a normal heat is about 1.0 and step 500 about 6.0, where the
 * light turns green. The tests start a heat through the referee, hold or release gas and brake by
 * writing the bike's input fields, and read the state back after whole steps. Inputs have to be
 * set before the step that should see them.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// The steps (counted from the heat start) on which the start light was set, by the sprite shown.
std::map<const Sprite*, std::vector<int>> lightSteps(RaceDay& day, int steps) {
    std::map<const Sprite*, std::vector<int>> out;
    Image& light = day.world.require("startlight112").requireComponent<Image>();
    day.referee().starttii();
    for (int i = 1; i <= steps; ++i) {
        // Clearing the sprite before each step means that a sprite found afterwards was set during
        // that very step, even if it is the same one as before.
        light.sprite = nullptr;
        day.step();
        if (light.sprite)
            out[light.sprite.get()].push_back(i);
    }
    return out;
}

/// Starts a heat (not the first ever) and steps to the green light with the brake and full gas held.
void toGreenOnBrakeAndGas(RaceDay& day) {
    gamelogic& g = day.referee();
    g.starttii();
    // 495 steps bring a clock that began at -4 to about 5.9, just short of green. The controls are
    // held from here, and the loop stops on the first step whose clock is past green.
    day.steps(495);
    BikeControl& bike = day.bike();
    bike.accelFwd = 1.0f;
    bike.accelBack = -1.0f;
    while (g.mytimer <= gamelogic::kGreen)
        day.step();
}

// Gives count consecutive step numbers beginning with first: span(250, 2) is 250 and 251.
std::vector<int> span(int first, int count) {
    std::vector<int> s;
    for (int i = 0; i < count; ++i)
        s.push_back(first + i);
    return s;
}

} // namespace

TEST(Gamelogic, StartLightWindowsActOnTheirFloatSteps) {
    struct Case {
        bool firstHeatEver;
        int lead; // steps of the longer lead-in
    };
    // Starting at -6 instead of -4 adds 2 s, which is 100 steps of 0.02 s, so each expected step
    // number shifts by that lead.
    for (Case c : {Case{false, 0}, Case{true, 100}}) {
        SCOPED_TRACE(c.firstHeatEver ? "from -6" : "from -4");
        RaceDay day({}, c.firstHeatEver);
        gamelogic& g = day.referee();
        auto acted = lightSteps(day, 700 + c.lead);
        // Warm-up: 14 steps; red and yellow, green and the prompt's end: two steps each.
        std::vector<int> unlit = span(101 + c.lead, 14);
        // The same unlit sprite serves two windows: 14 steps of warm-up and, much later, two steps
        // at the prompt's end. That makes 16 entries, of which the last two are only required to
        // be adjacent.
        std::vector<int> clear = acted[g.valo0.get()];
        ASSERT_EQ(clear.size(), 16u);
        EXPECT_EQ(std::vector<int>(clear.begin(), clear.begin() + 14), unlit);
        EXPECT_EQ(clear[15], clear[14] + 1);
        EXPECT_EQ(acted[g.valo1.get()], span(250 + c.lead, 2))
            << "the clock reads just under 1.0 on step 250";
        EXPECT_EQ(acted[g.valo2.get()].size(), 2u);
        ASSERT_EQ(acted[g.valo3.get()].size(), 2u);
        EXPECT_EQ(acted[g.valo3.get()][1], acted[g.valo3.get()][0] + 1);
        // In the first-heat case the fixture leaves this key unset, so the 1 has to come from the
        // ride itself; in the other case it was there from the start.
        EXPECT_EQ(day.world.prefs().getInt("eka"), 1);
    }
}

TEST(Gamelogic, PromptsConesAndTheOpponentFollowTheLight) {
    RaceDay day({}, false);
    gamelogic& g = day.referee();
    g.starttii();
    // Step 101 puts the clock at about -1.98, just inside the warm-up window that opens at -2.
    day.steps(101);
    EXPECT_EQ(day.text("current wheelie"), "Tap brake & gas\nto warmpup tyre");
    auto cone = [&] {
        return day.world.require("conee4").requireComponent<MeshRenderer>().material()->colour;
    };
    EXPECT_EQ(cone(), Vec4(0.5f, 0.5f, 0.5f, 1));
    day.steps(149);
    EXPECT_EQ(day.text("current wheelie"), "") << "the red light clears the prompt";
    EXPECT_EQ(cone(), Vec4(1, 0, 0, 1));
    // Steps 250, 400 and 500 put the clock at about 1, 4 and 6: red light, throttle prompt and
    // green light.
    day.steps(150);
    EXPECT_EQ(day.text("current wheelie"), "Throttle motor to green zone");
    EXPECT_EQ(day.opponent().liikkuu, 0);
    day.steps(100);
    EXPECT_EQ(day.text("current wheelie"), "Release brake!");
    EXPECT_EQ(cone(), Vec4(0, 1, 0, 1));
    EXPECT_EQ(day.opponent().liikkuu, 1) << "the green light starts the opponent";
    // At 8 s only the release prompt is cleared (the green window acts on one more step first).
    day.steps(2);
    // Stands in for a message from elsewhere. The 98 steps that follow bring the total to 600,
    // about 8 s, where a blind clear would wipe it.
    day.world.require("current wheelie").requireComponent<Text>().text = "Overheating!";
    day.steps(98);
    EXPECT_EQ(day.text("current wheelie"), "Overheating!");
}

TEST(Gamelogic, ReactionCountsFromTheGreenLightToTheLaunchStep) {
    struct Case {
        int waitAfterGreen; // steps the brake stays held after the first held step
        float reaction;
    };
    // Without extra waiting the launch step reads 0.04 s. Each further held step adds 0.02 s, so
    // 10 steps give 0.24 and 40 give 0.84. All three beat the fixture's best of 1.0, so each is
    // saved.
    for (Case c : {Case{0, 0.04f}, Case{10, 0.24f}, Case{40, 0.84f}}) {
        SCOPED_TRACE(c.waitAfterGreen);
        RaceDay day({}, false);
        gamelogic& g = day.referee();
        toGreenOnBrakeAndGas(day);
        BikeControl& bike = day.bike();
        day.steps(c.waitAfterGreen);
        EXPECT_EQ(g.liikkuuko, 1) << "held at the line while the brake is on";
        EXPECT_EQ(bike.alko, 1);
        bike.accelBack = 0.0f;
        day.step();
        EXPECT_EQ(g.liikkuuko, 2);
        EXPECT_NE(bike.racing, 0) << "the bike is told it races";
        EXPECT_NEAR(g.myreaction, c.reaction, 0.005f);
        EXPECT_FLOAT_EQ(day.world.prefs().getFloat("reaction"), g.myreaction)
            << "a better reaction is saved at once";
    }
}

TEST(Gamelogic, FullGasWithTheBrakeAlreadyOffIsNoLaunch) {
    RaceDay day({}, false);
    gamelogic& g = day.referee();
    g.starttii();
    day.steps(495);
    BikeControl& bike = day.bike();
    bike.accelFwd = 1.0f;
    // The brake is never pressed here, and 40 steps from 495 carry the clock well past green. The
    // bike still may not go: one step with the brake held and then one with it released are what
    // launch it.
    day.steps(40);
    EXPECT_EQ(g.liikkuuko, 0) << "the bike stays held until the brake is held or the gas released";
    EXPECT_EQ(bike.alko, 0);
    bike.accelBack = -1.0f;
    day.step();
    bike.accelBack = 0.0f;
    day.step();
    EXPECT_EQ(g.liikkuuko, 2);
}

TEST(Gamelogic, ASlowerReactionKeepsTheBest) {
    RaceDay day({}, false);
    gamelogic& g = day.referee();
    g.starttii();
    day.steps(495);
    BikeControl& bike = day.bike();
    // Works for both launches because the loop runs until green from wherever the clock stands.
    // The second launch waits 20 more steps, so it reads 0.04 + 0.4 = 0.44 and must not replace
    // the saved 0.04.
    auto launchAfter = [&](int held) {
        bike.accelFwd = 1.0f;
        bike.accelBack = -1.0f;
        while (g.mytimer <= gamelogic::kGreen)
            day.step();
        day.steps(held);
        bike.accelBack = 0.0f;
        day.step();
    };
    launchAfter(0);
    float best = day.world.prefs().getFloat("reaction");
    EXPECT_NEAR(best, 0.04f, 0.001f);
    g.resettii();
    day.steps(100);
    launchAfter(20);
    EXPECT_NEAR(g.myreaction, 0.44f, 0.005f);
    EXPECT_EQ(day.world.prefs().getFloat("reaction"), best);
    EXPECT_EQ(g.bestreaction, best);
}

TEST(Gamelogic, RunningTimeShowsThreeDecimalsUntilThePlayerFinishes) {
    struct Case {
        float elapsed;
        const char* text;
    };
    const Case cases[] = {{0.52f, ".52 S."}, {12.3456f, "12.346 S."}, {7.0f, "7 S."}, {61.25f, "61.25 S."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RaceDay day({}, false);
        gamelogic& g = day.referee();
        day.startHeat();
        // Set one step early, so that the step below lands on the elapsed time being tested.
        g.mytimer = gamelogic::kGreen + c.elapsed - World::kFixedStep;
        day.step();
        EXPECT_EQ(day.text("timeattacktext"), c.text);
        // With the player marked as finished, 20 more steps of running clock must leave the shown
        // time as it was.
        g.itsemaalissa = 1;
        day.steps(20);
        EXPECT_EQ(day.text("timeattacktext"), c.text) << "frozen at the finish";
    }
}

TEST(Gamelogic, SceneryAndDistanceFollowTheDay) {
    struct Case {
        int saais;
        const char* resource;
        int pituusis;
        float finishX;
    };
    // The first number picks the scenery and the third the finish distance, independently: the
    // last two rows share 1200 but load different tracks.
    const Case cases[] = {
        {0, "rata1objektit", 0, 420.0f},
        {1, "rata2objektit", 1, 840.0f},
        {2, "rata3objektit", 2, 1200.0f},
        {3, "rata4objektit", 2, 1200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        League league;
        league.saais = c.saais;
        league.pituusis = c.pituusis;
        RaceDay day(league, false);
        Object& track = day.world.require("track");
        EXPECT_EQ(track.transform().position(), gamelogic::kSceneries[static_cast<size_t>(c.saais)].position);
        EXPECT_EQ(track.transform().childCount() > 0, true);
        // The scenery is instantiated from its resource and then goes by the name "track", so a
        // lookup by resource name finds nothing.
        EXPECT_EQ(day.world.find(c.resource), nullptr) << "renamed";
        day.run(0.1f);
        EXPECT_EQ(day.world.find("loadingscreen"), nullptr);
        day.referee().starttii();
        EXPECT_FLOAT_EQ(day.world.require("maali").transform().position().x, c.finishX);
    }
}

TEST(Gamelogic, ResettiiRestartsTheHeatFromMinusFourWithoutAdvancingIt) {
    RaceDay day({}, true);
    gamelogic& g = day.referee();
    g.starttii();
    EXPECT_FLOAT_EQ(g.mytimer, -6.0f) << "the first heat ever";
    day.steps(300);
    g.itsemaalissa = 1;
    g.liikkuuko = 2;
    // Starting the heat raised the run number to 1, and a reset repeats that heat, so it stays 1.
    // The clock returns to -4 and not -6, because this is no longer the first heat ever.
    g.resettii();
    EXPECT_FLOAT_EQ(g.mytimer, -4.0f);
    EXPECT_EQ(g.itsemaalissa, 0);
    EXPECT_EQ(g.liikkuuko, 0);
    EXPECT_EQ(g.run, 1);
    EXPECT_EQ(day.world.prefs().getInt("run"), 1);
}

TEST(Gamelogic, NoClockBeforeAHeatStarts) {
    RaceDay day({}, false);
    day.steps(200);
    EXPECT_EQ(day.referee().playing, 0);
    EXPECT_EQ(day.referee().mytimer, 0.0f);
    EXPECT_EQ(day.text("timeattacktext"), "");
}
