/*
 * Drives openSaveGame through real folders, real SQLite files and forked processes, and checks
 * what it returns: a store, or a problem text when the folder cannot be used, plus a notice when a
 * damaged save was set aside. The helpers build good and foreign databases and list the copies
 * that were set aside. A SaveGame holds the folder's lock as long as it lives, so the tests clear
 * or drop one before they open the same folder again. The crash tests fork a child that talks
 * through a pipe and is then killed, so none of its destructors run.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/core/memory_preferences.h"
#include "engine/core/world.h"
#include "engine/prefs/save_game.h"
#include "engine/prefs/sqlite_preferences.h"
#include "tests/engine/prefs/temp_dir.h"

using namespace ks;
using ks::test::readBytes;
using ks::test::TempDir;
using ks::test::writeBytes;

namespace {

// Runs raw SQL on a connection of its own, so a case can shape a file in ways the store itself
// would not. ASSERT_EQ returns from this helper alone, and the calling test goes on after a
// failure.
void sql(const std::filesystem::path& file, const char* statements) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real saved game with enough keys to fill several pages.
void validSave(const std::filesystem::path& file) {
    auto store = SqlitePreferences::open(file).store;
    // 600 values of 40 characters are at least 24000 bytes, well past one database page, so
    // cutting the file in half loses stored rows.
    for (int i = 0; i < 600; ++i)
        store->setString("key" + std::to_string(i), std::string(40, 'x'));
    // The store is destroyed when this function returns, so the file is closed before a case cuts
    // or edits it.
    store->commit();
}

std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("save.db.damaged-"))
            out.push_back(e.path());
    // Directory order is unspecified, so sorting is what gives the indexes a meaning. The prefix
    // also matches a "-wal" companion, which sorts after its database because its name is the
    // longer one.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(SaveGame, FirstStartMakesTheFolderAndAnEmptySave) {
    TempDir dir;
    SaveGame save = openSaveGame(dir / "new" / "folder");
    EXPECT_TRUE(dynamic_cast<SqlitePreferences*>(save.store.get()));
    EXPECT_EQ(save.notice, "");
    EXPECT_EQ(save.problem, "");
    EXPECT_TRUE(save.store->entries().empty());
    // There is no commit here: the value reaches the file when the store is destroyed by the reset
    // below.
    save.store->setInt("coins", 7);
    // Clearing first closes the store and frees the lock. Opening while the old value still lived
    // would be refused as a second game.
    save = {};
    save = openSaveGame(dir / "new" / "folder");
    EXPECT_EQ(save.store->getInt("coins"), 7);
    EXPECT_EQ(save.notice, "");
}

TEST(SaveGame, ADamagedSaveIsKeptAsideReportedAndAFreshOneStarted) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](auto& f) {
             writeBytes(f, "this is not a database at all, just some bytes \x01\x02\xff");
             // A write-ahead log belongs to the database beside it, so it has to move away with
             // the damaged file. The loop below compares its bytes too.
             writeBytes(std::filesystem::path(f.string() + "-wal"), "stale log");
         }},
        {"another program's database",
         [](auto& f) { sql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
        {"another program's marked database",
         [](auto& f) {
             sql(f, "PRAGMA application_id = 1234; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, "
                    "value);");
         }},
        {"truncated save",
         [](auto& f) {
             validSave(f);
             // SQLite pages are powers of two of at least 512 bytes, so half the file plus 100
             // bytes ends inside a page. A file of 28672 bytes is cut to 14436, which is three
             // 4096-byte pages and 2148 bytes.
             std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2 + 100);
         }},
        {"cut after the header",
         [](auto& f) {
             validSave(f);
             // SQLite's header takes 100 bytes, so 60 keep the leading format string but not the
             // whole header.
             std::filesystem::resize_file(f, 60);
         }},
        {"a value of an unknown kind",
         [](auto& f) {
             validSave(f);
             // The row is fine as SQL and the file is a sound database; only reading the kind
             // shows that the value cannot be used.
             sql(f, "INSERT INTO prefs VALUES('coins', 7, 100);");
         }},
        {"a string stored as a float",
         [](auto& f) {
             validSave(f);
             // SQLite accepts text here, so the mismatch between kind and value has to be found
             // when the rows are loaded.
             sql(f, "INSERT INTO prefs VALUES('reaction', 1, 'fast');");
         }},
        {"a folder in its place", [](auto& f) { std::filesystem::create_directory(f); }},
        {"a save table with other columns",
         [](auto& f) { sql(f, "CREATE TABLE prefs(name TEXT, number REAL);"); }},
        // Every commit would add a row, and the next start would read the oldest.
        {"a save table without its key",
         [](auto& f) {
             sql(f, "CREATE TABLE prefs(key TEXT, kind INTEGER, value); INSERT INTO prefs VALUES('coins', 0, "
                    "5);");
         }},
        {"a save table of other types",
         [](auto& f) {
             sql(f, "CREATE TABLE prefs(key BLOB PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT "
                    "ROWID;");
         }},
        // A trigger could make every commit fail or crawl while the game goes on as if it saved.
        {"a trigger on the save table",
         [](auto& f) {
             validSave(f);
             sql(f, "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
         }},
        {"a view beside it",
         [](auto& f) {
             validSave(f);
             sql(f, "CREATE VIEW coins AS SELECT * FROM prefs;");
         }},
        {"another table beside it",
         [](auto& f) {
             validSave(f);
             sql(f, "CREATE TABLE extra(x);");
         }},
        {"an index on it",
         [](auto& f) {
             validSave(f);
             sql(f, "CREATE INDEX byKind ON prefs(kind);");
         }},
        {"only a view", [](auto& f) { sql(f, "CREATE VIEW v AS SELECT 1;"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::path file = dir / "save.db";
        c.make(file);
        // Taken before the open, which moves the file away. A folder reads as an empty string both
        // here and at its new place, so the comparison below holds for that case too.
        std::string before = readBytes(file);
        std::filesystem::path wal = file.string() + "-wal";
        std::string walBefore = std::filesystem::exists(wal) ? readBytes(wal) : "";
        testing::internal::CaptureStderr();
        SaveGame save = openSaveGame(dir.path());
        std::string stderrText = testing::internal::GetCapturedStderr();
        auto& store = save.store;
        // Both names refer to members of save, so the checks on them must come before save is
        // cleared further down.
        const std::string& notice = save.notice;

        ASSERT_TRUE(dynamic_cast<SqlitePreferences*>(store.get()));
        EXPECT_TRUE(store->entries().empty());
        auto copies = damagedCopies(dir.path());
        ASSERT_FALSE(copies.empty());
        // The first name in sorted order is the database copy itself, not its log.
        std::filesystem::path aside = copies.front();
        EXPECT_EQ(readBytes(aside), before);
        if (!walBefore.empty()) {
            EXPECT_EQ(readBytes(aside.string() + "-wal"), walBefore);
        }
        EXPECT_NE(notice.find("kept as '" + aside.string() + "'"), std::string::npos) << notice;
        EXPECT_NE(stderrText.find(notice), std::string::npos) << stderrText;

        // The fresh save is a working one.
        store->setInt("coins", 3);
        // Writes the pending coins and frees the lock, both of which the next open depends on.
        save = {};
        SaveGame again = openSaveGame(dir.path());
        EXPECT_EQ(again.store->getInt("coins"), 3);
        // An empty notice shows that the fresh save passes the same checks that rejected the old
        // one; otherwise each start would set another save aside.
        EXPECT_EQ(again.notice, "");
        EXPECT_EQ(readBytes(aside), before);
    }
}

TEST(SaveGame, ASecondDamagedSaveNeverReplacesTheFirstCopy) {
    TempDir dir;
    writeBytes(dir / "save.db", std::string(200, 'a'));
    testing::internal::CaptureStderr();
    // The returned SaveGame dies at the end of the statement, so the lock is free and the fresh
    // save closed before the file is overwritten again.
    openSaveGame(dir.path());
    writeBytes(dir / "save.db", std::string(200, 'b'));
    openSaveGame(dir.path());
    testing::internal::GetCapturedStderr();
    auto copies = damagedCopies(dir.path());
    // Two failures in quick succession must still get different names, and the names must sort in
    // the order they were made for the two checks below to match.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(readBytes(copies[0]), std::string(200, 'a'));
    EXPECT_EQ(readBytes(copies[1]), std::string(200, 'b'));
}

TEST(SaveGame, AFolderThatCannotHoldTheSaveIsRefusedWithTheReason) {
    TempDir dir;
    writeBytes(dir / "file", "not a folder");
    struct Case {
        std::filesystem::path folder;
        std::string reason;
    } cases[] = {
        {dir / "file", "is not a folder"},
        {"/dev/null", "is not a folder"},
        {dir / "file" / "kickstand", "cannot create the data folder"},
        {"/proc/kickstand-test", "cannot create the data folder"},
        {"/proc", "Cannot make the saved game"},
    };
    // The rows cover a plain file, a device, a path below a file, a path where no folder can be
    // made, and a folder that exists but takes no new files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        SaveGame save = openSaveGame(c.folder);
        EXPECT_FALSE(save.store);
        EXPECT_FALSE(save.lock);
        EXPECT_NE(save.problem.find(c.reason), std::string::npos) << save.problem;
        EXPECT_NE(save.problem.find(c.folder.string()), std::string::npos) << save.problem;
    }
    EXPECT_EQ(readBytes(dir / "file"), "not a folder");
}

TEST(SaveGame, OneGameAtATimeHoldsTheFolder) {
    TempDir dir;
    SaveGame first = openSaveGame(dir.path());
    ASSERT_TRUE(first.store) << first.problem;
    first.store->setInt("coins", 10);
    first.store->commit();

    // Both opens come from one process, so the lock has to keep out a second holder in the same
    // process as well as one in another.
    SaveGame second = openSaveGame(dir.path());
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.problem.find("another copy of the game is using the data folder"), std::string::npos)
        << second.problem;

    first = {};
    SaveGame third = openSaveGame(dir.path());
    ASSERT_TRUE(third.store) << third.problem;
    EXPECT_EQ(third.store->getInt("coins"), 10);
}

TEST(SaveGame, AKilledGameLeavesNoLockBehind) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        SaveGame save = openSaveGame(dir.path());
        char held = save.store ? 1 : 0;
        // _exit leaves without running the test program's exit handlers, which the child inherited
        // from the parent.
        if (write(fds[1], &held, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking for ever.
    close(fds[1]);
    char held = 0;
    ASSERT_EQ(read(fds[0], &held, 1), 1);
    close(fds[0]);
    ASSERT_EQ(held, 1);
    EXPECT_FALSE(openSaveGame(dir.path()).store) << "the living game holds the folder";
    // SIGKILL cannot be caught, so nothing in the child gets to release the lock; only the end of
    // the process does.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone and its files are closed before the folder is opened
    // again.
    waitpid(child, &status, 0);
    SaveGame after = openSaveGame(dir.path());
    EXPECT_TRUE(after.store) << after.problem;
}

namespace {

// Writes three keys every frame; the frame number says which writes the frame holds.
struct FrameWriter : Component {
    KS_COMPONENT(FrameWriter)
    void update() override {
        // Frame 12 writes frame = 12, coins12 = 12 and a name12 of 200 characters, so a
        // half-written frame shows up as a missing or short key.
        int f = world().frameCount();
        world().prefs().setInt("frame", f);
        world().prefs().setInt("coins" + std::to_string(f), f);
        world().prefs().setString("name" + std::to_string(f), std::string(200, 'n'));
    }
};
void FrameWriter::describe(Describe<FrameWriter>& d) {
    d.name("FrameWriter");
}

// In a child process: plays frames for ever, reporting each frame number once its commit is done.
[[noreturn]] void playFrames(const std::filesystem::path& dir, int reportFd) {
    World world;
    SaveGame save = openSaveGame(dir);
    // Only the store moves into the world. The lock stays in save, which lives as long as this
    // endless loop.
    world.setPrefs(std::move(save.store));
    world.build([&] { world.create("writer").addComponent<FrameWriter>(); });
    for (;;) {
        world.frame(1.0f / 60.0f);
        int f = world.frameCount();
        if (write(reportFd, &f, sizeof f) != sizeof f)
            _exit(1);
    }
}

} // namespace

TEST(SaveGame, AKilledGameKeepsEveryCommittedFrame) {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        playFrames(dir.path(), fds[1]);
    }
    close(fds[1]);
    int committed = 0;
    // Stops at frame 40, or at the end of the pipe if the child dies first; the check on committed
    // below tells the two apart.
    for (int f; committed < 40 && read(fds[0], &f, sizeof f) == sizeof f;)
        committed = f;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    // Death by signal rules out the child's own _exit(1) after a failed write.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(committed, 40);

    SaveGame save = openSaveGame(dir.path());
    EXPECT_EQ(save.notice, "");
    auto& store = save.store;
    int last = store->getInt("frame");
    // The child keeps playing until the kill lands, so the file may hold later frames than the
    // last one reported.
    EXPECT_GE(last, committed);
    for (int f = 1; f <= last; ++f) {
        ASSERT_EQ(store->getInt("coins" + std::to_string(f)), f) << "frame " << f;
        ASSERT_EQ(store->getString("name" + std::to_string(f)).size(), 200u) << "frame " << f;
    }
    // A key of the next frame without its frame number would mean that a commit had landed in
    // part.
    EXPECT_FALSE(store->hasKey("coins" + std::to_string(last + 1)));
}

TEST(SaveGame, ASaveLockedByAnotherProgramIsLeftAlone) {
    TempDir dir;
    validSave(dir / "save.db");
    sqlite3* other = nullptr;
    sqlite3_open((dir / "save.db").c_str(), &other);
    // In write-ahead mode readers carry on beside a writer. Switching to a rollback journal first
    // makes the exclusive lock shut out reading as well.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE; DELETE FROM prefs;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    SaveGame save = openSaveGame(dir.path());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(save.store) << "the run does not start on a save it cannot write";
    EXPECT_NE(save.problem.find("in use"), std::string::npos) << save.problem;
    save = {};
    // A busy file must not be mistaken for a damaged one, or a good save would be moved away.
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
    // key599 is the last key validSave writes, so finding it shows that the rolled-back delete
    // cost nothing.
    EXPECT_EQ(openSaveGame(dir.path()).store->getString("key599"), std::string(40, 'x'));
}
