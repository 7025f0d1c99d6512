/*
 * Checks what the end of a heat writes: the difficulty level and win streaks after the opponent's
 * finish or an early exit, and the banner, totals and best time after the player's own finish.
 * Each case builds its own RaceDay, so no save carries over. Rather than riding to the line, the
 * tests set the clock and the finish flags on the gamelogic object and then call its finish
 * methods, which makes lap times and margins exact. Those values go in after the heat has started
 * and before the finish call, since they decide who came first.
 */
#include <gtest/gtest.h>

#include "tests/modes/drag/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

struct Ladder {
    int difficult, haviot, voitot0s, voitot1s, voitot2s;
    bool operator==(const Ladder&) const = default;
};

// Lets GoogleTest print a mismatch as numbers, in the same field order as the rows of the case
// table.
std::ostream& operator<<(std::ostream& o, const Ladder& l) {
    return o << "{" << l.difficult << " " << l.haviot << " " << l.voitot0s << " " << l.voitot1s << " "
             << l.voitot2s << "}";
}

void store(PreferenceStore& p, const Ladder& l) {
    p.setInt("difficult", l.difficult);
    p.setInt("haviot", l.haviot);
    p.setInt("voitot0s", l.voitot0s);
    p.setInt("voitot1s", l.voitot1s);
    p.setInt("voitot2s", l.voitot2s);
}

Ladder stored(const PreferenceStore& p) {
    return {p.getInt("difficult"), p.getInt("haviot"), p.getInt("voitot0s"), p.getInt("voitot1s"),
            p.getInt("voitot2s")};
}

/// The Banner's text under "Canvas", or "".
std::string bannerText(World& world) {
    // The banner is a runtime child of the canvas, so it is found by object name. Doomed ones are
    // skipped because an object awaiting removal can still be listed; the text sits on the second
    // child.
    for (Transform* t : world.require("Canvas").transform().children())
        if (t->object().name() == "cointext" && !t->object().doomed())
            return t->child(1).object().requireComponent<Text>().text;
    return "";
}

} // namespace

TEST(GamelogicFinish, LadderMovesByMarginAndLevel) {
    enum Result { Big, Clear, Close, Loss, Leave };
    struct Case {
        const char* what;
        Ladder before;
        Result result;
        float margin; // the player's time minus the opponent's
        Ladder after;
    };
    // Margins sit on both sides of the limits: -2.01 is a big win but -2.0 a clear one, and -1.2
    // is clear but -1.1 close. In the second row the big-win streak goes from 2 to 3, which raises
    // the level from 0 to 2 and clears that streak, while the other two keep 3 and 2.
    const Case cases[] = {
        {"big win counts all streaks", {0, 2, 1, 1, 1}, Big, -2.5f, {0, 0, 2, 2, 2}},
        {"big-win streak lifts 0 to 2", {0, 0, 3, 2, 2}, Big, -3.0f, {2, 0, 3, 2, 0}},
        {"big-win streak at 2 lifts to 3", {2, 0, 0, 0, 2}, Big, -3.0f, {3, 0, 0, 0, 0}},
        {"big-win streak at 3 keeps 3", {3, 0, 0, 0, 2}, Big, -3.0f, {3, 0, 0, 0, 0}},
        {"big-win streak lifts -1 to 2", {-1, 3, 0, 0, 2}, Big, -2.01f, {2, 0, 0, 0, 0}},
        {"-2.0 is a clear win", {0, 0, 0, 0, 0}, Clear, -2.0f, {0, 0, 1, 1, 0}},
        {"clear-win streak raises one level", {1, 0, 1, 2, 1}, Clear, -1.5f, {2, 0, 1, 0, 1}},
        {"clear win at 3 changes nothing", {3, 0, 1, 1, 1}, Clear, -1.5f, {3, 0, 1, 1, 1}},
        {"clear win at -1 lifts only as the third", {-1, 0, 0, 2, 0}, Clear, -1.2f, {0, 0, 0, 0, 0}},
        {"-1.1 is a close win", {0, 1, 3, 0, 0}, Close, -1.1f, {0, 0, 4, 0, 0}},
        {"fifth close win raises", {1, 0, 4, 0, 0}, Close, -0.5f, {2, 0, 0, 0, 0}},
        {"close win at -1 lifts to 0", {-1, 3, 0, 0, 0}, Close, -0.2f, {0, 0, 0, 0, 0}},
        {"close win at 2 changes only haviot", {2, 2, 1, 1, 1}, Close, -0.2f, {2, 0, 1, 1, 1}},
        {"loss at 0 counts", {0, 1, 3, 2, 1}, Loss, 0.0f, {0, 2, 0, 0, 0}},
        {"fourth loss at 0 drops to -1", {0, 3, 0, 0, 0}, Loss, 0.0f, {-1, 3, 0, 0, 0}},
        {"loss at 3 drops one", {3, 0, 1, 1, 1}, Loss, 0.0f, {2, 0, 0, 0, 0}},
        {"loss at -1 only resets the streaks", {-1, 2, 1, 1, 1}, Loss, 0.0f, {-1, 2, 0, 0, 0}},
        {"leaving far ahead is a big win", {1, 2, 0, 0, 2}, Leave, 0.0f, {2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceDay day({}, false);
        gamelogic& g = day.referee();
        day.startHeat();
        // Written to the save after the heat has started and not to the object's fields, so the
        // finish has to work from the saved values.
        store(day.world.prefs(), c.before);
        // The opponent's time is 0, so the margin is exactly the player's time.
        g.mytimer = gamelogic::kGreen;
        if (c.result == Leave) {
            day.opponent().liikkuu = 1;
            day.opponent().transform().setPosition(Vec3(300, 0.9f, 2));
            g.tarkastaenemy();
        } else if (c.result == Loss) {
            g.enemymaaliin();
        } else {
            // With the player already in, the opponent's finish settles the heat: a stored lap of
            // -1.5 against the opponent's 0 gives a margin of -1.5, a clear win. In the loss
            // branch this flag stays 0, so the opponent is first.
            g.itsemaalissa = 1;
            g.mylaptime = c.margin;
            g.enemymaaliin();
        }
        EXPECT_EQ(stored(day.world.prefs()), c.after);
        EXPECT_EQ(g.difficult, c.after.difficult) << "the fields keep what was written";
    }
}

TEST(GamelogicFinish, LeaveCheckCountsAnUnfinishedHeatAndCreditsOnlyALostOpponent) {
    RaceDay day({}, false);
    gamelogic& g = day.referee();
    day.startHeat();
    g.mytimer = gamelogic::kGreen + 5.0f;
    day.opponent().liikkuu = 1;
    // The player has not finished, so leaving counts the heat as played. The opponent is still
    // near the start, so no win is credited.
    g.tarkastaenemy();
    EXPECT_EQ(day.world.prefs().getInt("totalplays"), 1);
    EXPECT_EQ(day.world.prefs().getInt("voitot2s"), 0) << "the opponent is close: no win";
    g.itsemaalissa = 1;
    g.tarkastaenemy();
    EXPECT_EQ(day.world.prefs().getInt("totalplays"), 1) << "a finished heat was counted at the finish";
}

TEST(GamelogicFinish, BannerRecordAndTotalsAtThePlayersFinish) {
    struct Case {
        bool opponentFirst;
        float reaction;
        float time;
        const char* banner;
    };
    // Times are rounded to three decimals and lose trailing zeros, so 12.3456 shows as 12.346 and
    // 0.9996 as 1. Below one second the leading zero goes too, as in .98.
    const Case cases[] = {
        {false, 0.523f, 12.3456f, "First place!\n Reaction: 0.523\n Time:12.346"},
        {true, 1.25f, 7.0f, "Second place!\n Reaction: 1.25\n Time:7"},
        {false, 0.9996f, 0.98f, "First place!\n Reaction: 1\n Time:.98"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        RaceDay day({}, false);
        gamelogic& g = day.referee();
        day.startHeat();
        g.vihollinenmaalissa = c.opponentFirst ? 1 : 0;
        g.myreaction = c.reaction;
        g.mytimer = gamelogic::kGreen + c.time;
        g.itsemaaliin();
        EXPECT_EQ(bannerText(day.world), c.banner);
        PreferenceStore& p = day.world.prefs();
        EXPECT_EQ(p.getInt("totalplays"), 1);
        EXPECT_EQ(p.getInt("totalwins"), c.opponentFirst ? 0 : 1);
        EXPECT_FLOAT_EQ(p.getFloat("besttime8"), g.mylaptime);
        EXPECT_EQ(day.world.require("scoremenu").transform().localPosition(), Vec3(0));
        EXPECT_EQ(day.text("menurestarttext"), c.opponentFirst ? "Restart" : "Next round");
        EXPECT_EQ(day.bike().accelBack, -1.0f) << "the brake goes on";
        // One finish per heat.
        g.itsemaaliin();
        EXPECT_EQ(p.getInt("totalplays"), 1);
    }
}

TEST(GamelogicFinish, ATieWithTheBestTimeIsNoRecord) {
    League league;
    league.pituusis = 1;
    RaceDay day(league, false);
    day.world.prefs().setFloat("besttime4", 20.0f);
    // The scene is already loaded when the record is placed in the save, so the running object's
    // own copy is set to the same 20 seconds.
    day.referee().besttime4 = 20.0f;
    day.startHeat();
    day.referee().mytimer = gamelogic::kGreen + 20.0f;
    day.referee().itsemaaliin();
    EXPECT_EQ(day.world.prefs().getFloat("besttime4"), 20.0f);
}

TEST(GamelogicFinish, NoFinishOutsideAHeat) {
    RaceDay day({}, false);
    // Time passes but starttii is never called, so the finish must leave the play count at 0 and
    // the record at the fixture's 666.
    day.run(1.2f);
    day.referee().itsemaaliin();
    EXPECT_EQ(day.world.prefs().getInt("totalplays"), 0);
    EXPECT_EQ(day.world.prefs().getFloat("besttime8"), 666.0f);
}
