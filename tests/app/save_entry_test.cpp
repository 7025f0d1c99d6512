/*
 * Checks that parseSaveEntry turns KIND:KEY=VALUE text into a key and a typed value, and that
 * writeSaveEntry stores that value under the same key and kind. Good texts go through both calls
 * into a MemoryPreferences store, while bad texts stop at the parser and have their whole error
 * message compared. Both tests walk a local table, so a new rule needs just a new row.
 */
#include "app/save_entry.h"
#include "engine/core/memory_preferences.h"

#include <gtest/gtest.h>

namespace ks::app {
namespace {

// The text is cut at the first colon and then at the first equals sign, so string:note=a=b:c gives
// the key note and the value a=b:c.
TEST(SaveEntry, ReadsEachKindAndWritesItUnderThatKind) {
    struct Case {
        std::string text;
        std::string key;
        PrefValue value;
    } cases[] = {
        {"int:coins=500", "coins", std::int32_t(500)},
        {"int:debt=-2147483648", "debt", std::int32_t(-2147483648)},
        {"float:besttime8=12.5", "besttime8", 12.5f},
        {"float:0rim2color2=0.3", "0rim2color2", 0.3f},
        {"string:myname=Gamer 12", "myname", std::string("Gamer 12")},
        {"string:note=a=b:c", "note", std::string("a=b:c")},
        {"string:empty=", "empty", std::string()},
    };
    for (const Case& c : cases) {
        std::string error;
        auto entry = parseSaveEntry(c.text, error);
        ASSERT_TRUE(entry) << c.text << ": " << error;
        EXPECT_EQ(entry->key, c.key);
        EXPECT_EQ(entry->value, c.value) << c.text;

        MemoryPreferences store;
        // The key starts out holding a string, so an int or float write has to replace the old
        // kind as well as the old value.
        store.setString(c.key, "old value of another kind");
        writeSaveEntry(store, *entry);
        EXPECT_EQ(store.entries().at(c.key), c.value) << c.text;
    }
}

TEST(SaveEntry, RefusesWhatIsNotKindKeyValue) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"coins=5", "'coins=5' is not KIND:KEY=VALUE"},
        {"int:coins", "'int:coins' is not KIND:KEY=VALUE"},
        {"int:=5", "'int:=5' has an empty key"},
        {"long:coins=5", "unknown kind 'long' (use int, float or string)"},
        {"int:coins=5.5", "'5.5' is not a whole number from -2147483648 to 2147483647"},
        {"int:coins=2147483648", "'2147483648' is not a whole number from -2147483648 to 2147483647"},
        {"int:coins=", "'' is not a whole number from -2147483648 to 2147483647"},
        {"float:t=fast", "'fast' is not a finite decimal number"},
        {"float:t=nan", "'nan' is not a finite decimal number"},
        {"float:t=1e999", "'1e999' is not a finite decimal number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseSaveEntry(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace ks::app
