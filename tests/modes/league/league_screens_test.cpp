// The league's result pages and the replay after a race day.
#include <gtest/gtest.h>

#include "tests/modes/league/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// What a finished race day leaves: riders 1 to 20 seated in order, "playedwell" set.
void finishedRaceDay(PreferenceStore& p) {
    // Marks the save as already played, so the garage keeps the points and names below instead of
    // writing the first-run table.
    p.setInt("pelattu", 1);
    p.setInt("day", 4);
    // An outdated place on purpose: the replay has to replace it with the one worked out from the
    // points.
    p.setInt("myposition", 12);
    for (int id = 1; id <= 30; ++id) {
        // Points fall as the id rises, so the standings follow the ids until the player's points
        // are changed below.
        p.setInt(keys::rider(keys::Rider::Points, id), 1000 - id);
        p.setInt(keys::rider(keys::Rider::Number, id), id);
        p.setInt(keys::rider(keys::Rider::Position, id), id);
        p.setString(keys::rider(keys::Rider::Name, id), "R" + std::to_string(id));
    }
    p.setString("enemyname30", "Me");
    // Level with rider 5, who has 1000 - 5 = 995. The higher id ranks first on equal points, so
    // the player takes place 5 and rider 5 place 6.
    p.setInt("enemypoints30", 995);
    for (int s = 1; s <= 5; ++s)
        for (int k = 0; k < 4; ++k)
            p.setInt(keys::gamers(s, k), 4 * (5 - s) + k + 1); // Pro 1-4 ... Noob 17-20
    p.setInt("playedwell", 1);
}

// Reads the result page, not the standings: four objects numbered from 1, with the name in child 2
// and the points won in child 4.
std::string rowText(LeagueGarage& g, int place, int child) {
    return g.world.require("dailystatsobject" + std::to_string(place))
        .transform()
        .child(child)
        .object()
        .requireComponent<Text>()
        .text;
}

} // namespace

TEST(LeagueScreensTest, TheResultPagesGoFromProToNoob) {
    LeagueGarage g(finishedRaceDay);
    struct Page {
        const char* title;
        const char* points[3];
        int firstRider;
    };
    const Page pages[] = {
        {"Pro results", {"+20 Points", "+15 Points", "+12 Points"}, 1},
        {"Hard results", {"+15 Points", "+11 Points", "+9 Points"}, 5},
        {"Medium results", {"+10 Points", "+8 Points", "+6 Points"}, 9},
        {"Rookie results", {"+7 Points", "+5 Points", "+3 Points"}, 13},
        {"Noob results", {"+3 Points", "+2 Points", "+1 Points"}, 17},
    };
    draggamelogic& l = g.league();
    // The Pro page 0.7 s after the start, then one every 201 fixed steps (4.02 s).
    for (size_t i = 0; i < std::size(pages); ++i) {
        const Page& p = pages[i];
        // Pages are due at 0.7 s, 4.72 s, 8.74 s and so on.
        float at = 0.7f + 4.02f * static_cast<float>(i);
        // Runs up to 0.05 s before the page is due. Measuring from the scene's own clock keeps
        // rounding from adding up over the five pages.
        g.run(at - 0.05f - g.world.timeSinceSceneLoad());
        if (i > 0) {
            EXPECT_EQ(g.text("dailystatstext"), pages[i - 1].title) << "still on screen before " << p.title;
        }
        // Ends about 0.05 s after the due time, so the page must change inside this short window.
        g.run(0.1f);
        EXPECT_EQ(g.text("dailystatstext"), p.title);
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(rowText(g, place, 2), "R" + std::to_string(p.firstRider + place - 1)) << p.title;
        for (int place = 1; place <= 3; ++place)
            EXPECT_EQ(rowText(g, place, 4), p.points[place - 1]) << p.title;
        EXPECT_EQ(rowText(g, 4, 4), "") << "place 4 wins nothing";
    }
    // The mark is cleared once the replay has been taken, so the next garage visit won't show it
    // again.
    EXPECT_EQ(g.key("playedwell"), 0);
    // Slightly longer than one page's 4.02 s, enough for one more turn. That turn has no series
    // left to show: it stops the paging and leaves the last page's texts in place.
    g.run(4.1f);
    EXPECT_EQ(l.nayttaatilastoo, 0) << "the sixth turn ends the paging";
    EXPECT_EQ(l.nayttovuoro, 0);
    EXPECT_EQ(g.text("dailystatstext"), "Noob results");
}

TEST(LeagueScreensTest, TheReplayBuildsTheNewStandingsRowByRow) {
    LeagueGarage g(finishedRaceDay);
    draggamelogic& l = g.league();
    // The reference stays valid through the replay, because only the children are replaced and not
    // the list itself.
    Transform& list = l.contentlevels->transform();
    g.run(0.75f);
    EXPECT_EQ(g.local("levelmenu"), Vec3(0));
    EXPECT_FALSE(g.world.findAllWithTag("loading").empty()) << "the loading icon while the rows come";
    g.run(0.25f);
    EXPECT_EQ(list.childCount(), 0) << "the old rows are gone";
    struct When {
        float at;
        int rows;
    };
    // Rows come every 0.1 s from about 1.0 s on. At 1.55 s those of 1.0 to 1.5 s are there, which
    // makes six, and the thirtieth comes at about 3.9 s. The checks sit between two rows to leave
    // room for rounding.
    for (When w : {When{1.05f, 1}, When{1.55f, 6}, When{3.05f, 21}, When{4.0f, 30}}) {
        g.run(w.at - g.world.timeSinceSceneLoad());
        EXPECT_EQ(list.childCount(), w.rows) << w.at;
    }
    EXPECT_TRUE(g.world.findAllWithTag("loading").empty());
    struct Row {
        int place;
        const char* name;
    };
    // The player's entry at place 5 pushes riders 5 to 29 down by one, so the last row holds rider
    // 29.
    for (Row r : {Row{1, "R1"}, Row{5, "Me"}, Row{6, "R5"}, Row{30, "R29"}})
        EXPECT_EQ(list.child(r.place - 1).child(2).object().requireComponent<Text>().text, r.name);
    EXPECT_EQ(list.child(4).object().requireComponent<Image>().colour, Vec4(0, 1, 0, 1));
    EXPECT_EQ(g.key("myposition"), 5);
    // Row y positions step down by the canvas height over 18, whole units.
    EXPECT_EQ(list.child(1).localPosition().y - list.child(0).localPosition().y, -40.0f);
    // Opening the league window stops the paging on the page shown.
    g.click("shopbutton");
    // Only about 4 s have passed and the second page is due at 4.72 s, so the paging was still
    // running before the click.
    EXPECT_EQ(l.nayttaatilastoo, 0);
}

TEST(LeagueScreensTest, ReplayedSlotsOutOfRangeShowNoName) {
    // Capturing starts before the garage is built, so messages logged while it loads are counted
    // too.
    LogCapture log;
    LeagueGarage g([](PreferenceStore& p) {
        finishedRaceDay(p);
        p.setInt(keys::gamers(5, 1), 31);
        p.setInt(keys::gamers(5, 2), -2);
    });
    // Just past 0.7 s, when the Pro page with the two bad slots is on screen.
    g.run(0.75f);
    EXPECT_EQ(rowText(g, 1, 2), "R1");
    // Slots count from 0 and places from 1, so slot 1 with the value 31 is place 2, and slot 2
    // with -2 is place 3. Both lie outside the ids 1 to 30.
    EXPECT_EQ(rowText(g, 2, 2), "");
    EXPECT_EQ(rowText(g, 3, 2), "");
    EXPECT_GE(log.count("gamers52"), 1);
}

TEST(LeagueScreensTest, RestartReloadsTheTableAndFillsAgainKeepingTheDay) {
    LeagueGarage g;
    draggamelogic& l = g.league();
    // More than the 560 points that lead the first-run table. Since only the stored key changes,
    // the player can reach place 1 only if the restart reads the points again.
    g.world.prefs().setInt("enemypoints30", 1000);
    l.restarttaaa();
    EXPECT_EQ(g.rowText(1, 2), "Me");
    EXPECT_EQ(l.tayttaanyt, 1);
    EXPECT_EQ(l.day, 1);
}
