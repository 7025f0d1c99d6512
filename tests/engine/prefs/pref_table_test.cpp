/*
 * Checks a key-value table that remembers which keys changed since the last write-out and lists
 * its rows in key order. The long test applies the same random operations to the table and to a
 * model made of standard containers, then compares the two. The shorter ones fix particular cases
 * by hand: keys added out of order, a deleted key set again, and loaded rows that are unsorted or
 * doubled.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/pref_table.h"

using namespace ks;

namespace {

std::vector<std::string> keysOf(const PrefTable::Rows& rows) {
    std::vector<std::string> keys;
    for (const PrefTable::Entry* e : rows)
        keys.push_back(e->key);
    return keys;
}

// Keys that sort alike for the first 16 bytes and apart after them, bytes above 0x7f (which order
// after ASCII, as the file orders them), the empty key and one byte apart.
std::string keyFor(int n) {
    // The remainder picks the kind of key: n = 7 leaves 2 and gives the byte 0x87 followed by
    // "x7".
    switch (n % 5) {
    case 0:
        return "6ghostpositionxsample" + std::to_string(n);
    case 1:
        return std::to_string(n) + "motor";
    case 2:
        return std::string(1, static_cast<char>(0x80 + n % 100)) + "x" + std::to_string(n);
    case 3:
        // Different n can share a key here: 3 and 43 both give "aaa", and 28 gives the empty key.
        return n % 7 == 0 ? std::string() : std::string(static_cast<std::size_t>(n % 40), 'a');
    default:
        // The explicit length keeps the zero byte inside the key; without it the text would end
        // after three characters.
        return std::string("nul\0", 4) + std::to_string(n);
    }
}

/// What the table must agree with after every step: a plain map, and the keys touched since the last
/// write-out.
struct Model {
    // Standard strings compare their bytes as unsigned, so this map gives the expected order even
    // where char is signed.
    std::map<std::string, PrefValue> values;
    // A deleted key stays in this set although it has left the values, since the deletion still
    // has to be written out.
    std::set<std::string> pending;

    // A failed assertion leaves this method but not the test that called it; the step number in
    // the message tells where the two parted.
    void check(PrefTable& table, int step) {
        ASSERT_EQ(table.size(), values.size()) << step;
        std::vector<std::string> expected;
        for (const auto& [key, value] : values) {
            expected.push_back(key);
            const PrefTable::Entry* e = table.find(key);
            ASSERT_TRUE(e) << step << " " << key;
            ASSERT_EQ(e->value, value) << step << " " << key;
        }
        ASSERT_EQ(keysOf(table.liveInKeyOrder()), expected) << step;
        PrefTable::Rows changes = table.pendingInKeyOrder();
        ASSERT_EQ(keysOf(changes), std::vector<std::string>(pending.begin(), pending.end())) << step;
        for (const PrefTable::Entry* c : changes)
            ASSERT_EQ(c->live, values.count(c->key) == 1) << step << " " << c->key;
        ASSERT_EQ(table.pendingCount(), pending.size()) << step;
    }
};

} // namespace

TEST(PrefTable, AgreesWithAPlainMapThroughWritesDeletesRevivalsAndWriteOuts) {
    // Enough keys to grow the index several times and to cross the compaction threshold often.
    std::mt19937 random(7);
    PrefTable table;
    Model model;
    for (int step = 0; step < 20000; ++step) {
        int roll = static_cast<int>(random() % 100);
        // The range shrinks from 3000 to 300 halfway, so later steps hit known keys more often and
        // overwrite, delete and revive them.
        std::string key = keyFor(static_cast<int>(random() % (step < 10000 ? 3000 : 300)));
        if (roll < 55) {
            PrefValue value = roll % 3 == 0   ? PrefValue(static_cast<std::int32_t>(step))
                              : roll % 3 == 1 ? PrefValue(0.5f * static_cast<float>(step))
                                              : PrefValue("text" + std::to_string(step));
            table.set(key, value);
            model.values[key] = value;
            model.pending.insert(key);
        } else if (roll < 90) {
            // Deleting a key that is not held must return false and leave nothing pending.
            bool held = model.values.erase(key) == 1;
            ASSERT_EQ(table.erase(key), held) << step;
            if (held)
                model.pending.insert(key);
        } else if (roll < 99) {
            table.markWritten();
            model.pending.clear();
        } else if (step % 7 == 0) {
            table.clear();
            // Clearing forgets the pending keys too, so it does not count as a list of deletions.
            model = {};
        }
        // A full comparison walks the whole table, so it runs on every 97th step and on each of
        // the last 99.
        if (step % 97 == 0 || step > 19900)
            model.check(table, step);
        ASSERT_EQ(table.find(key) != nullptr, model.values.count(key) == 1) << step;
    }
}

TEST(PrefTable, KeysWrittenAfterTheLastWriteOutJoinTheKeyOrder) {
    PrefTable table;
    table.load({{"b", 1}, {"d", 2}, {"f", 3}});
    for (const char* key : {"e", "a", "g", "c"})
        table.set(key, 0);
    EXPECT_EQ(keysOf(table.pendingInKeyOrder()), (std::vector<std::string>{"a", "c", "e", "g"}));
    EXPECT_EQ(keysOf(table.liveInKeyOrder()), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
    table.markWritten();
    table.erase("d");
    // Deleted and set again, the key returns to its old place and is listed once as pending, with
    // the new value.
    table.set("d", 9);
    table.set("h", 1);
    EXPECT_EQ(keysOf(table.pendingInKeyOrder()), (std::vector<std::string>{"d", "h"}));
    EXPECT_EQ(std::get<std::int32_t>(table.find("d")->value), 9);
}

TEST(PrefTable, LoadedRowsOutOfOrderOrTwiceAreSortedWithTheFirstKept) {
    PrefTable table;
    table.load({{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}});
    EXPECT_EQ(keysOf(table.liveInKeyOrder()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(std::get<std::int32_t>(table.find("b")->value), 1);
    // Loading does not count as a change, even when rows were reordered and one was dropped.
    EXPECT_EQ(table.pendingCount(), 0u);
}
