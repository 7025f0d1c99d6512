/*
 * Checks the SQLite store against its own file: values are written, the store is closed, and a new
 * one reads them back. Writes wait in memory, where reads already see them, until commit or the
 * destructor puts them in the file. A raw second connection looks at the file between these steps
 * and can hold the write lock to make a commit fail. After such a failure the changes stay
 * pending, and a later commit must land them together with anything changed since.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include <sqlite3.h>

#include "engine/prefs/sqlite_preferences.h"
#include "tests/engine/prefs/temp_dir.h"

using namespace ks;
using ks::test::TempDir;

namespace {

// A function that returns a value cannot use ASSERT, so a failed open is reported here with the
// store's reason.
std::unique_ptr<SqlitePreferences> openStore(const std::filesystem::path& file) {
    auto opened = SqlitePreferences::open(file);
    EXPECT_TRUE(opened.store) << opened.reason;
    return std::move(opened.store);
}

// A second connection to the same file, as another process would have.
struct RawDb {
    // Closing a null handle does nothing in SQLite, so the destructor needs no check.
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    // The default condition "1" is true for any row, so it counts the whole table. Failure gives
    // -1, so a query that could not run is not taken for an empty table.
    int count(const std::string& where = "1") {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT count(*) FROM prefs WHERE " + where).c_str(), -1, &s, nullptr);
        int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return n;
    }
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3* db = nullptr;
};

// Comparing bits is stricter than ==, which takes -0.0 for 0.0 and finds NaN unequal to itself.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

} // namespace

TEST(SqlitePreferences, ValuesSurviveReopenExactly) {
    // These are values that a detour through text or rounding tends to change: the sign of zero,
    // numbers too small for full precision, and both ends of the range. SQLite also turns a bound
    // NaN into NULL, so that one needs care of its own.
    const float floats[] = {0.1f,
                            666.0f,
                            2.675f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            1.0e-40f,
                            -std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -3.0e38f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const std::int32_t ints[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // The explicit length of 10 keeps the zero byte and the text after it; without it the string
    // would end after "nul". The last text would break out of a statement built by pasting values
    // between quotes.
    const std::string texts[] = {"", "Gamer1234567", "äöå ∞", std::string("nul\0inside", 10),
                                 "'); DROP TABLE prefs; --"};
    TempDir dir;
    {
        auto store = openStore(dir / "save.db");
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store->setFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store->setInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(texts); ++i)
            store->setString("s" + std::to_string(i), texts[i]);
        store->commit();
    }
    // The first store is gone by now, so the values below can only come from the file.
    auto store = openStore(dir / "save.db");
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bits(store->getFloat("f" + std::to_string(i))), bits(floats[i])) << "float " << i;
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store->getInt("i" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store->getString("s" + std::to_string(i)), texts[i]);
    // 11 floats, 5 ints and 5 texts make 21 entries, so no key was lost, doubled or merged with
    // another.
    EXPECT_EQ(store->entries().size(), std::size(floats) + std::size(ints) + std::size(texts));
}

TEST(SqlitePreferences, KeysAreCaseSensitiveAndOtherKindsReadAsAbsent) {
    TempDir dir;
    {
        auto store = openStore(dir / "save.db");
        store->setInt("Switch", 2);
        store->setFloat("reaction", 1.0f);
        store->setString("myname", "Gamer7");
        // The same key is written as an int and then as a string before one commit, so the later
        // write has to replace the kind as well as the value.
        store->setInt("kind", 5);
        store->setString("kind", "now a string");
        store->commit();
    }
    auto store = openStore(dir / "save.db");
    EXPECT_EQ(store->getInt("Switch"), 2);
    EXPECT_FALSE(store->hasKey("switch"));
    EXPECT_EQ(store->getInt("switch"), 0);
    // Wrong kind reads like an absent key, but the key is present.
    EXPECT_EQ(store->getFloat("Switch"), 0.0f);
    EXPECT_EQ(store->getString("Switch"), "");
    EXPECT_EQ(store->getInt("reaction"), 0);
    EXPECT_EQ(store->getInt("myname"), 0);
    EXPECT_TRUE(store->hasKey("reaction"));
    // The last write decides the kind.
    EXPECT_EQ(store->getInt("kind"), 0);
    EXPECT_EQ(store->getString("kind"), "now a string");
    // Never written.
    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_EQ(store->getInt("coins"), 0);
    EXPECT_EQ(store->getFloat("coins"), 0.0f);
    EXPECT_EQ(store->getString("coins"), "");
}

TEST(SqlitePreferences, DeleteAllErasesTheFileButKeepsLaterWritesOfTheSameFrame) {
    TempDir dir;
    {
        auto store = openStore(dir / "save.db");
        store->setInt("coins", 500);
        store->setInt("ismanual", 1);
        store->commit();
        store->deleteAll();
        EXPECT_FALSE(store->hasKey("coins"));
        // The same key and value as before the erase. A store that dropped this write as no
        // change, or ran the erase after it, would lose the key.
        store->setInt("ismanual", 1);
        store->commit();
    }
    auto store = openStore(dir / "save.db");
    EXPECT_EQ(store->entries(), (std::map<std::string, PrefValue>{{"ismanual", 1}}));
}

TEST(SqlitePreferences, WritesReachTheFileOnlyAtCommitAndAllTogether) {
    TempDir dir;
    auto store = openStore(dir / "save.db");
    RawDb other(dir / "save.db");
    store->setInt("a", 1);
    store->setFloat("b", 2.0f);
    store->setString("c", "3");
    // Zero, not -1, shows that the table already exists while the rows are still waiting in
    // memory.
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(store->pendingWrites(), 3u);
    store->commit();
    EXPECT_EQ(other.count(), 3);
    EXPECT_EQ(store->pendingWrites(), 0u);

    // While another writer holds the lock the commit fails whole and keeps its changes for the next try.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    store->setInt("a", 10);
    store->setInt("d", 4);
    store->deleteAll();
    store->setInt("e", 5);
    store->commit();
    // deleteAll drops the waiting writes to a and d, so only e is left to count. The erase itself
    // is not counted as a pending write.
    EXPECT_EQ(store->pendingWrites(), 1u);
    ASSERT_TRUE(other.exec("COMMIT"));
    EXPECT_EQ(other.count(), 3);
    // The old value shows that neither the erase nor the write of 10 got through.
    EXPECT_EQ(other.count("key = 'a' AND value = 1"), 1);
    store->commit();
    // The retry does the erase and the write of e together, so three rows become one.
    EXPECT_EQ(other.count(), 1);
    EXPECT_EQ(other.count("key = 'e' AND value = 5"), 1);
    EXPECT_EQ(store->getInt("e"), 5);
}

TEST(SqlitePreferences, DestroyingTheStoreSavesWhatIsPending) {
    TempDir dir;
    // The temporary store is destroyed at the end of the statement, and its destructor does the
    // saving without a commit call.
    openStore(dir / "save.db")->setInt("coins", 42);
    EXPECT_EQ(openStore(dir / "save.db")->getInt("coins"), 42);
}

TEST(SqlitePreferences, DeletedKeysLeaveTheFileAtCommitWhateverTheirHistory) {
    TempDir dir;
    {
        auto store = openStore(dir / "save.db");
        store->setFloat("6positionx0", 1.5f);
        store->setFloat("6positionx1", 2.5f);
        store->setInt("coins", 10);
        store->commit();
        store->deleteKey("6positionx1"); // committed before
        store->setInt("fresh", 1);
        // The waiting write has to be cancelled; a delete that looked only at the file would let
        // fresh appear at the commit.
        store->deleteKey("fresh"); // never committed
        store->deleteKey("absent");
        EXPECT_FALSE(store->hasKey("6positionx1"));
        EXPECT_EQ(store->getFloat("6positionx1"), 0.0f);
        RawDb raw(dir / "save.db");
        EXPECT_EQ(raw.count(), 3) << "nothing reaches the file before the commit";
        store->commit();
        // Three rows less the one deleted. Neither fresh nor absent was ever a row, so they change
        // nothing.
        EXPECT_EQ(raw.count(), 2);
    }
    auto store = openStore(dir / "save.db");
    EXPECT_EQ(store->entries(), (std::map<std::string, PrefValue>{{"6positionx0", 1.5f}, {"coins", 10}}));
}

TEST(SqlitePreferences, DeletesAmongPendingWritesKeepEveryOtherValue) {
    // Deletes in the middle of keys written before and after them in the same frame, a key deleted
    // twice over, and a deleted key written again: every other key keeps its own value.
    TempDir dir;
    std::map<std::string, PrefValue> expected;
    {
        auto store = openStore(dir / "save.db");
        for (int i = 0; i < 20; ++i)
            store->setInt("k" + std::to_string(i), i);
        store->commit();
        store->setInt("k19", 190);
        store->setInt("k18", 180);
        store->setInt("late", 7);
        // k0 and k5 are only in the file, late is only waiting, and k19 is in both. Deleting late
        // and k19 takes entries out from around k18, whose 180 must stay with its own key.
        for (const char* gone : {"k0", "k5", "late", "k19", "k5"})
            store->deleteKey(gone);
        store->setInt("k0", 100);
        store->setString("k7", "seven");
        // k1 to k18 without k5 are 17 keys, and k0 written again makes 18. The lines after the
        // loop replace the values changed in this frame.
        for (int i = 1; i < 19; ++i)
            if (i != 5)
                expected["k" + std::to_string(i)] = i;
        expected["k0"] = 100;
        expected["k18"] = 180;
        expected["k7"] = std::string("seven");
        // The view from memory must already equal what a reopen finds after the commit.
        EXPECT_EQ(store->entries(), expected);
        EXPECT_FALSE(store->hasKey("k19"));
        EXPECT_EQ(store->getInt("k18"), 180);
        EXPECT_EQ(store->getString("k7"), "seven");
        store->commit();
    }
    auto store = openStore(dir / "save.db");
    EXPECT_EQ(store->entries(), expected);
}

TEST(SqlitePreferences, ChangesAfterAFailedCommitLandWithTheRetry) {
    TempDir dir;
    std::map<std::string, PrefValue> unchanged;
    {
        auto store = openStore(dir / "save.db");
        store->setInt("gone", 1);
        store->setInt("kept", 1);
        // Enough keys that stay as they are for the commits below to write only the changes.
        for (int i = 0; i < 10; ++i) {
            store->setInt("filler" + std::to_string(i), i);
            unchanged.emplace("filler" + std::to_string(i), i);
        }
        store->commit();
        RawDb other(dir / "save.db");
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
        // Out of key order, so the waiting list is reordered by the failed try.
        store->setInt("b", 1);
        store->setInt("a", 1);
        store->deleteKey("gone");
        store->commit();
        ASSERT_TRUE(store->commitFailing());
        // Changes to keys still waiting from the failed try, and a key deleted and written again.
        store->deleteKey("a");
        store->setInt("b", 2);
        store->setInt("c", 3);
        store->deleteKey("kept");
        store->setInt("kept", 4);
        ASSERT_TRUE(other.exec("COMMIT"));
        store->commit();
        EXPECT_FALSE(store->commitFailing());
        EXPECT_EQ(store->pendingWrites(), 0u);
    }
    auto store = openStore(dir / "save.db");
    // Ten fillers and these three keys are all that may remain: gone and a must be absent.
    unchanged.insert({{"b", 2}, {"c", 3}, {"kept", 4}});
    EXPECT_EQ(store->entries(), unchanged);
}

TEST(SqlitePreferences, CommitsOfThousandsOfKeysWriteEachOnceWithItsLastValue) {
    // Counts around the size of the writes' batches, keys sharing long beginnings and differing past
    // their 16th byte, keys written twice in the frame; then a third of them changed, so the commit
    // writes the changes alone.
    auto key = [](int i) { return "6positionxsample" + std::to_string(i); };
    // Multiples of 3 move with the round, other odd keys stay 1, and other even keys keep their
    // index. In round 1 key 9 holds 10, key 5 holds 1 and key 4 holds 4.
    auto expected = [](int i, int round) {
        return static_cast<float>(i % 3 == 0 ? i + round : i % 2 ? 1 : i);
    };
    for (int count : {1, 99, 100, 101, 250, 6001}) {
        // The folder outlives both rounds, so round 1 changes the file that round 0 left.
        TempDir dir;
        for (int round = 0; round < 2; ++round) {
            {
                auto store = openStore(dir / "save.db");
                // A first value of 1 for the keys of this round. The next loop overwrites some of
                // them before the commit, so the later value must win; in round 0 keys such as 1,
                // 5 and 7 keep the 1.
                for (int i = 0; i < count; ++i)
                    if (round == 0 || i % 3 == 0)
                        store->setFloat(key(i), 1.0f);
                for (int i = 0; i < count; ++i)
                    if (round == 0 ? i % 2 == 0 || i % 3 == 0 : i % 3 == 0)
                        store->setFloat(key(i), expected(i, round));
                store->commit();
            }
            auto store = openStore(dir / "save.db");
            // The exact count catches a key stored twice as well as one lost between batches.
            ASSERT_EQ(store->entries().size(), static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(store->getFloat(key(i)), expected(i, round)) << count << " " << i << " " << round;
        }
    }
}
