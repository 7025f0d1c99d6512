/*
 * Runs openSaveGame against real files in a temporary folder: a first start, damaged saves, an
 * unusable folder, a game killed while playing and a database locked by another connection. The
 * tests prepare the folder, open the save and then look at the type of store returned, the notice
 * text and the files left on disk. A SqlitePreferences means progress goes to save.db, a
 * MemoryPreferences means the game runs without saving. A SQLite store is closed before its folder
 * is opened again, so the second open reads what really reached the disk.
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
#include "tests/prefs/temp_dir.h"

using namespace ks;
using ks::test::readBytes;
using ks::test::TempDir;
using ks::test::writeBytes;

namespace {

// Uses a connection of its own, so a case can put tables and rows in the file that the store would
// not write itself.
void sql(const std::filesystem::path& file, const char* statements) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real saved game with enough keys to fill several pages.
void validSave(const std::filesystem::path& file) {
    // The store is closed when this function returns, so callers can cut, edit or lock the file
    // with no connection left open on it.
    auto store = SqlitePreferences::open(file).store;
    for (int i = 0; i < 600; ++i)
        store->setString("key" + std::to_string(i), std::string(40, 'x'));
    store->commit();
}

// A log kept beside a copy has the same prefix and is listed too. It sorts after its database,
// because its name is the longer one, so front() is a database and not a log.
std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("save.db.damaged-"))
            out.push_back(e.path());
    // Directory iteration has no defined order. Callers index into the result, so it is sorted by
    // name.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(SaveGame, FirstStartMakesTheFolderAndAnEmptySave) {
    TempDir dir;
    // Starts non-empty to prove that a clean open clears the notice instead of leaving it as it
    // was.
    std::string notice = "stale";
    auto store = openSaveGame(dir / "new" / "folder", &notice);
    EXPECT_TRUE(dynamic_cast<SqlitePreferences*>(store.get()));
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(store->entries().empty());
    store->setInt("coins", 7);
    // No commit() was called, so the 7 read back below must have been written by the time the
    // store is destroyed.
    store.reset();
    EXPECT_EQ(openSaveGame(dir / "new" / "folder", &notice)->getInt("coins"), 7);
    EXPECT_EQ(notice, "");
}

// Every case puts something unusable at save.db and expects the same outcome: an empty, working
// SQLite store, the old bytes under a new name, and a notice that gives that name.
TEST(SaveGame, ADamagedSaveIsKeptAsideReportedAndAFreshOneStarted) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](auto& f) {
             // The log next to the database has to move with it. Left behind, it would sit beside
             // the fresh save.db under the name SQLite uses for that file's own log.
             writeBytes(f, "this is not a database at all, just some bytes \x01\x02\xff");
             writeBytes(std::filesystem::path(f.string() + "-wal"), "stale log");
         }},
        {"another program's database",
         [](auto& f) { sql(f, "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
        {"another program's marked database",
         [](auto& f) {
             // The prefs table has key, kind and value columns like a real save's, so this case
             // turns on the application id and not on the table.
             sql(f, "PRAGMA application_id = 1234; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, "
                    "value);");
         }},
        {"truncated save",
         [](auto& f) {
             validSave(f);
             // The extra 100 bytes make the cut fall inside a page. With 4096-byte pages, a file
             // of 40960 bytes would become 20580: five whole pages and 100 bytes of the sixth.
             std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2 + 100);
         }},
        {"cut after the header",
         [](auto& f) {
             validSave(f);
             // A SQLite database begins with a 100-byte header, so 60 bytes don't even hold that.
             std::filesystem::resize_file(f, 60);
         }},
        {"a value of an unknown kind",
         [](auto& f) {
             validSave(f);
             // SQLite finds nothing wrong with this file; the kind 7 shows up when the rows are
             // read. One such row condemns the whole save, although the 600 other keys are good.
             sql(f, "INSERT INTO prefs VALUES('coins', 7, 100);");
         }},
        {"a string stored as a float",
         [](auto& f) {
             validSave(f);
             sql(f, "INSERT INTO prefs VALUES('reaction', 1, 'fast');");
         }},
        {"a folder in its place", [](auto& f) { std::filesystem::create_directory(f); }},
        {"a save table with other columns",
         [](auto& f) { sql(f, "CREATE TABLE prefs(name TEXT, number REAL);"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::path file = dir / "save.db";
        c.make(file);
        // Read before the open, so the comparison below proves that the copy was moved aside
        // unchanged.
        std::string before = readBytes(file);
        std::filesystem::path wal = file.string() + "-wal";
        std::string walBefore = std::filesystem::exists(wal) ? readBytes(wal) : "";
        std::string notice;
        testing::internal::CaptureStderr();
        auto store = openSaveGame(dir.path(), &notice);
        // The capture ends before the first assertion, so a failing one can't return with stderr
        // still captured.
        std::string stderrText = testing::internal::GetCapturedStderr();

        ASSERT_TRUE(dynamic_cast<SqlitePreferences*>(store.get()));
        EXPECT_TRUE(store->entries().empty());
        auto copies = damagedCopies(dir.path());
        ASSERT_FALSE(copies.empty());
        std::filesystem::path aside = copies.front();
        EXPECT_EQ(readBytes(aside), before);
        if (!walBefore.empty()) {
            EXPECT_EQ(readBytes(aside.string() + "-wal"), walBefore);
        }
        // The player needs the full path to find the old save again, and the same text must also
        // reach stderr.
        EXPECT_NE(notice.find("kept as '" + aside.string() + "'"), std::string::npos) << notice;
        EXPECT_NE(stderrText.find(notice), std::string::npos) << stderrText;

        // The fresh save is a working one.
        store->setInt("coins", 3);
        store.reset();
        EXPECT_EQ(openSaveGame(dir.path(), &notice)->getInt("coins"), 3);
        EXPECT_EQ(notice, "");
        EXPECT_EQ(readBytes(aside), before);
    }
}

// The two copies need different names, or the second would overwrite the first. Their names must
// also sort in the order they were made, since copies[0] is expected to hold the 'a' bytes.
TEST(SaveGame, ASecondDamagedSaveNeverReplacesTheFirstCopy) {
    TempDir dir;
    writeBytes(dir / "save.db", std::string(200, 'a'));
    // Passing no notice string is allowed. The reset closes the fresh database before the next
    // line overwrites it.
    openSaveGame(dir.path(), nullptr).reset();
    writeBytes(dir / "save.db", std::string(200, 'b'));
    openSaveGame(dir.path(), nullptr).reset();
    auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(readBytes(copies[0]), std::string(200, 'a'));
    EXPECT_EQ(readBytes(copies[1]), std::string(200, 'b'));
}

TEST(SaveGame, WithoutAUsableFolderTheGameRunsInMemory) {
    TempDir dir;
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the test runs with.
    writeBytes(dir / "file", "not a folder");
    std::string notice;
    testing::internal::CaptureStderr();
    auto store = openSaveGame(dir / "file" / "kickstand", &notice);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(dynamic_cast<MemoryPreferences*>(store.get()));
    EXPECT_NE(notice.find("will not be saved"), std::string::npos) << notice;
    EXPECT_EQ(readBytes(dir / "file"), "not a folder");
}

namespace {

// Writes three keys every frame; the frame number says which writes the frame holds.
struct FrameWriter : Component {
    KS_COMPONENT(FrameWriter)
    void update() override {
        // Frame 12 sets "frame" to 12 and adds coins12 and name12. Since "frame" is overwritten
        // while the others pile up, it tells a later reader how many of them must exist.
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
    // Opened here, after the fork, because a SQLite connection must not be carried from a parent
    // into its child process.
    world.setPrefs(openSaveGame(dir, nullptr));
    world.build([&] { world.create("writer").addComponent<FrameWriter>(); });
    for (;;) {
        world.frame(1.0f / 60.0f);
        int f = world.frameCount();
        // _exit skips the exit handlers inherited from the test process. It also counts as a
        // normal exit, so the parent's WIFSIGNALED check fails if the pipe broke.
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
    // The parent gives up its writing end. Otherwise read() would wait for ever, not see the end
    // of the pipe, if the child died early.
    close(fds[1]);
    int committed = 0;
    // Stops at frame 40 or when the pipe ends. An early end leaves committed below 40, which the
    // assertion after the wait catches.
    for (int f; committed < 40 && read(fds[0], &f, sizeof f) == sizeof f;)
        committed = f;
    kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone, and its file locks with it, before the save is opened
    // here.
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(committed, 40);

    std::string notice;
    auto store = openSaveGame(dir.path(), &notice);
    EXPECT_EQ(notice, "");
    int last = store->getInt("frame");
    // The child kept playing while its numbers sat in the pipe, so the save may be ahead of the
    // last number read, but not behind it.
    EXPECT_GE(last, committed);
    for (int f = 1; f <= last; ++f) {
        ASSERT_EQ(store->getInt("coins" + std::to_string(f)), f) << "frame " << f;
        ASSERT_EQ(store->getString("name" + std::to_string(f)).size(), 200u) << "frame " << f;
    }
    // Frames are all or nothing: with "frame" at 57, coins1 to coins57 exist and coins58 does not.
    // A coins58 would be half of a frame that was not committed.
    EXPECT_FALSE(store->hasKey("coins" + std::to_string(last + 1)));
}

TEST(SaveGame, ASaveLockedByAnotherProgramIsLeftAlone) {
    TempDir dir;
    validSave(dir / "save.db");
    sqlite3* other = nullptr;
    sqlite3_open((dir / "save.db").c_str(), &other);
    // In write-ahead mode others could still read during an exclusive transaction, so the journal
    // mode is changed first, which SQLite refuses inside a transaction. The uncommitted DELETE
    // makes any wrong handling of the file show as lost keys.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE; DELETE FROM prefs;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::string notice;
    testing::internal::CaptureStderr();
    auto store = openSaveGame(dir.path(), &notice);
    testing::internal::GetCapturedStderr();
    // Undoes the DELETE and releases the lock, so the last line can find key599, the last key
    // validSave wrote, in the original file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(dynamic_cast<MemoryPreferences*>(store.get()));
    EXPECT_NE(notice.find("in use"), std::string::npos) << notice;
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
    EXPECT_EQ(openSaveGame(dir.path(), nullptr)->getString("key599"), std::string(40, 'x'));
}
