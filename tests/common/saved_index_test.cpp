/*
 * Checks the guarded read of a saved number that later serves as an index. The call allows 0 to 2
 * and names 1 as the replacement, so a replaced value can be told from an absent one, which reads
 * 0 without a warning.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/memory_preferences.h"
#include "game/common/saved_index.h"
#include "tests/support/log_capture.h"

using namespace ks;

TEST(SavedIndex, KeepsValuesInRangeAndReplacesTheRestWithAWarning) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> store;
        int expected;
        bool warns;
    };
    // The stored type counts too: a float 2.0 is replaced although 2 is in range, while a float
    // zero reads as 0 silently.
    const Case cases[] = {
        {"absent", [](PreferenceStore&) {}, 0, false},
        {"low end", [](PreferenceStore& p) { p.setInt("run", 0); }, 0, false},
        {"high end", [](PreferenceStore& p) { p.setInt("run", 2); }, 2, false},
        {"above", [](PreferenceStore& p) { p.setInt("run", 3); }, 1, true},
        {"below", [](PreferenceStore& p) { p.setInt("run", -1); }, 1, true},
        {"huge", [](PreferenceStore& p) { p.setInt("run", 2147483647); }, 1, true},
        {"a float", [](PreferenceStore& p) { p.setFloat("run", 2.0f); }, 1, true},
        {"a text", [](PreferenceStore& p) { p.setString("run", "2"); }, 1, true},
        {"a float zero", [](PreferenceStore& p) { p.setFloat("run", 0.0f); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences prefs;
        c.store(prefs);
        // Captured only from here, so the writes above add no messages.
        test::LogCapture log;
        EXPECT_EQ(savedIndex(prefs, "run", 0, 2, 1), c.expected);
        EXPECT_EQ(log.count("saved 'run'"), c.warns ? 1 : 0);
    }
}
