/*
 * Starts race days from saves with one damaged key each and checks that the key is named in a
 * warning and the day still runs. Each case builds a healthy day, damages its save, reloads the
 * ride scene so that the values are read anew, and then rides for over twelve seconds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/modes/drag/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

// A damaged save must give a warning and a day that can still be ridden, never a crash.
TEST(DragBadInput, OutOfRangeOrWrongKindLeagueKeysFallBackWithAWarning) {
    struct Case {
        const char* key;
        std::function<void(PreferenceStore&)> damage;
    };
    // Both kinds of damage appear: whole numbers outside the allowed range, and values stored as
    // text or float. A float of 1.0 for saais counts as damage too, although its value would fit.
    const Case cases[] = {
        {"run", [](PreferenceStore& p) { p.setInt("run", 7); }},
        {"run", [](PreferenceStore& p) { p.setString("run", "two"); }},
        {"enemylist0", [](PreferenceStore& p) { p.setInt("enemylist0", 99); }},
        {"enemylist2", [](PreferenceStore& p) { p.setInt("enemylist2", -4); }},
        {"enemylist1", [](PreferenceStore& p) { p.setFloat("enemylist1", 3.5f); }},
        {"saais", [](PreferenceStore& p) { p.setInt("saais", 12); }},
        {"saais", [](PreferenceStore& p) { p.setFloat("saais", 1.0f); }},
        {"pituusis", [](PreferenceStore& p) { p.setInt("pituusis", -3); }},
        {"day", [](PreferenceStore& p) { p.setInt("day", -50); }},
        {"day", [](PreferenceStore& p) { p.setString("day", "monday"); }},
        {"playerisin", [](PreferenceStore& p) { p.setInt("playerisin", 9); }},
        {"difficult", [](PreferenceStore& p) { p.setInt("difficult", 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        // A local class cannot use the variables of the enclosing function, so the damage is
        // passed in as an argument.
        struct Damaged : RaceDay {
            explicit Damaged(const std::function<void(PreferenceStore&)>& damage) : RaceDay(noStart()) {
                damage(world.prefs());
                world.loadSceneNow(content::kRideScene);
                world.frame(0.0f);
            }
            static League noStart() { return {}; }
        } day(c.damage);
        EXPECT_GE(log.count("saved '" + std::string(c.key) + "'"), 1);
        // The day still runs a heat (or, without a series, a free ride).
        day.run(0.5f);
        // The race table is missing when the damaged key turned the day into a free ride, and then
        // there is no heat to start.
        if (day.world.find("enemyspawn"))
            day.referee().starttii();
        day.run(12.0f);
        EXPECT_NE(day.world.find("mopo"), nullptr);
    }
}
