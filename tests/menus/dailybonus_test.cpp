/*
 * Plays garage visits on chosen dates and checks what the daily bonus does to the saved game, the
 * coin text and the social pop-up. Garage keeps one world and its saved values, and each visit()
 * sets the calendar, loads the scene afresh and runs one step. What a visit finds therefore
 * depends on the visits before it, above all on the date they left in "lastday". The last tests
 * cover the Escape key and the way a date is written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/calendar.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/menus/dailybonus.h"
#include "game/menus/socialmainos.h"
#include "tests/support/fixed_steps.h"

using namespace ks;
using namespace ks::test;

namespace {

// The garage as the daily bonus sees it: "Canvas", the coin text and the bonus, started anew on each
// visit over one saved game, on a date the test sets.
struct Garage {
    Garage() {
        world.addSystem(std::make_unique<Calendar>());
        world.registerTemplate("socialpopup", [](World& w) -> Object& {
            Object& p = w.create("socialpopup");
            p.addComponent<socialmainos>();
            // A place away from zero, so that a pop-up found at local zero must have been moved
            // there.
            p.transform().setLocalPosition(Vec3(5, 6, 0));
            return p;
        });
        world.registerScene(0, "garage", [](World& w) {
            Object& canvas = w.create("Canvas");
            canvas.transform().setPosition(Vec3(100, 50, 0));
            w.create("coins", &canvas.transform()).addComponent<Text>().text = "scene text";
            w.create("dailybonus").addComponent<dailybonus>().socialmainos = "socialpopup";
        });
    }
    /// A garage start on `date`.
    void visit(LocalDate date) {
        // The date is set before the scene loads, so the new dailybonus already finds it when it
        // starts.
        world.system<Calendar>()->set(date);
        world.loadSceneNow(0);
        steps(world, 1);
    }
    // Tells a count that was never written, nullopt, from a stored 0.
    std::optional<int> days() const {
        return prefs().hasKey("howmanyday") ? std::optional(prefs().getInt("howmanyday")) : std::nullopt;
    }
    int popups() const { return static_cast<int>(world.findAllOfType<socialmainos>().size()); }
    std::string coinText() const { return world.require("coins").requireComponent<Text>().text; }
    // The cast lets const readers such as days() share this accessor, which still hands out a
    // store that can be written.
    PreferenceStore& prefs() const { return const_cast<World&>(world).prefs(); }
    /// Values a new day clears, so a test sees whether it happened.
    void dirtyTheDay() {
        // Must run before the visit: both values differ from the 0 that dayWasCleared() looks for.
        prefs().setFloat("dailyrecord", 7.5f);
        prefs().setInt("doublecoinswatched", 2);
    }
    bool dayWasCleared() const {
        return prefs().getFloat("dailyrecord") == 0.0f && prefs().getInt("doublecoinswatched") == 0;
    }

    World world;
};

TEST(dailybonus, CountsEachNewLocalDateOnceAndShowsTheSocialPopUpOnTheFirstNewDayOnly) {
    struct Case {
        const char* what;
        LocalDate date;
        std::optional<int> days;
        bool cleared;
        int popups;
    };
    // The rows run in order over one saved game, so each builds on the row above. A date that
    // differs from the saved one counts, even an earlier one: 30 April after 1 May takes the count
    // from 2 to 3. The whole date matters, as 1 May still counts after 1 April.
    const Case cases[] = {
        {"first start ever: today recorded, no count, no pop-up", {2026, 3, 31}, std::nullopt, false, 0},
        {"same day again", {2026, 3, 31}, std::nullopt, false, 0},
        {"after midnight, into a new month", {2026, 4, 1}, 1, true, 1},
        {"same day again", {2026, 4, 1}, 1, false, 0},
        {"the same day of the month a month later", {2026, 5, 1}, 2, true, 0},
        {"the clock set back a day", {2026, 4, 30}, 3, true, 0},
        {"the same date a year later", {2027, 4, 30}, 4, true, 0},
    };
    Garage g;
    for (const Case& c : cases) {
        g.dirtyTheDay();
        g.visit(c.date);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g.prefs().getString("lastday"), c.date.iso());
        EXPECT_EQ(g.days(), c.days);
        EXPECT_EQ(g.dayWasCleared(), c.cleared);
        EXPECT_EQ(g.popups(), c.popups);
        // The key appears with the first counted day and stays, which keeps the pop-up away on
        // later new days.
        EXPECT_EQ(g.prefs().hasKey("socialyet5"), c.days.has_value());
    }
}

TEST(dailybonus, PutsTheSocialPopUpOnTheCanvasAtItsCentre) {
    Garage g;
    // An earlier saved date makes the very first visit a new day, with no recording visit needed
    // before it.
    g.prefs().setString("lastday", "2026-01-01");
    g.visit({2026, 1, 2});
    Object& popup = *g.world.find("socialpopup");
    EXPECT_EQ(popup.transform().parent(), &g.world.require("Canvas").transform());
    EXPECT_EQ(popup.transform().localPosition(), Vec3(0));
    EXPECT_EQ(g.prefs().getInt("socialyet5"), 1);
}

TEST(dailybonus, AnOldDayOfTheMonthCountsAsANewDayOnce) {
    // Saved values that are not full dates. Even "27" counts as another day on 27 December,
    // because it is not equal to "2026-12-27".
    for (const char* old : {"27", "1", "31", ""}) {
        SCOPED_TRACE(old);
        Garage g;
        g.prefs().setString("lastday", old);
        g.prefs().setInt("howmanyday", 4);
        g.prefs().setInt("socialyet5", 1);
        g.dirtyTheDay();
        g.visit({2026, 12, 27});
        EXPECT_EQ(g.days(), 5);
        EXPECT_TRUE(g.dayWasCleared());
        EXPECT_EQ(g.prefs().getString("lastday"), "2026-12-27");
        EXPECT_EQ(g.popups(), 0);
        // The first visit replaced the old value with the full date, so this one matches and the
        // count stays at 5.
        g.visit({2026, 12, 27});
        EXPECT_EQ(g.days(), 5);
    }
}

TEST(dailybonus, WritesTheBalanceOnANewDayOnly) {
    struct Case {
        int coins;
        const char* text;
    };
    // Thousands are split by spaces, as in 1 234 567, while the negative balance is written
    // without them.
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1234567, "1 234 567"}, Case{-5000, "-5000"}}) {
        Garage g;
        g.prefs().setInt("coins", c.coins);
        g.visit({2026, 6, 1});
        EXPECT_EQ(g.coinText(), "scene text") << "the first start records the day only";
        g.visit({2026, 6, 2});
        EXPECT_EQ(g.coinText(), c.text);
        EXPECT_EQ(g.world.require("dailybonus").requireComponent<dailybonus>().coins, c.coins);
        // Loading the scene again brings its own text back, and a visit on the same day leaves it
        // there.
        g.visit({2026, 6, 2});
        EXPECT_EQ(g.coinText(), "scene text");
    }
}

TEST(dailybonus, TheBackKeyQuitsTheGame) {
    Garage g;
    Input& input = g.world.addSystem(std::make_unique<Input>());
    g.visit({2026, 6, 1});
    // Steps without a key, and then another key, come first to show that Escape alone causes the
    // quit.
    steps(g.world, 3);
    EXPECT_FALSE(g.world.quitRequested());
    input.keyDown(Key::Space);
    steps(g.world, 1);
    EXPECT_FALSE(g.world.quitRequested());
    input.keyDown(Key::Escape);
    steps(g.world, 1);
    EXPECT_TRUE(g.world.quitRequested());
}

TEST(Calendar, WritesTheDateZeroPadded) {
    EXPECT_EQ((LocalDate{2026, 1, 5}.iso()), "2026-01-05");
    // A year below 1000 is padded to four digits.
    EXPECT_EQ((LocalDate{987, 12, 31}.iso()), "0987-12-31");
}

} // namespace
