// The local backend's contract: answers on a later frame, accounts made at log-in, boards in order,
// plain-text names, one file shared by two devices, injected failures and a damaged file kept aside.
#include "services/backend/local_backend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/world.h"
#include "tests/support/temp_dir.h"

namespace ks {
namespace {

/// One device's client on a backend file, with the frame loop run by hand.
struct Device {
    LocalBackend backend;
    World world;
    std::vector<std::string> errors;

    // The 2 is the answer delay in frames. The title id is set here because a log-in without one
    // is refused.
    explicit Device(const std::filesystem::path& file) : backend(LocalBackend::Config{file, 2}) {
        backend.setTitleId("KS1");
    }
    // Four frames are twice the delay set by the constructor, enough for calls made just before to
    // be answered. A test that raises the delay beyond four has to ask for more frames.
    void frames(int n = 4) {
        for (int i = 0; i < n; ++i)
            backend.beginFrame(world);
    }
    // The handler keeps a pointer to this Device, so the Device must stay in place while a call is
    // pending.
    GameBackend::Failed failed() {
        return [this](const BackendError& e) { errors.push_back(e.message); };
    }
    /// Logs in and waits for the answer; true on success.
    bool login(const std::string& id, bool create = true) {
        // The callback writes to this local by reference, so the answer has to arrive within
        // frames(), before the function returns. That holds while the delay is at most four
        // frames; board() depends on the same limit.
        bool ok = false;
        backend.loginWithCustomId(
            id, create, [&] { ok = true; }, failed());
        frames();
        return ok;
    }
    // Queues both calls before any frame runs, so they wait side by side. It returns nothing: a
    // refusal of either shows up in errors.
    void post(const std::string& statistic, std::int32_t value, const std::string& name) {
        backend.updateStatistics(
            {{statistic, value}}, [] {}, failed());
        backend.updateDisplayName(
            name, [] {}, failed());
        frames();
    }
    // An empty optional means the read was refused, while a board without entries is a successful
    // answer. The tests rely on that difference.
    std::optional<Leaderboard> board(const std::string& statistic, int start = 0, int count = 100) {
        std::optional<Leaderboard> out;
        backend.getLeaderboard(
            statistic, start, count, [&](const Leaderboard& b) { out = b; }, failed());
        frames();
        return out;
    }
};

std::vector<std::pair<std::string, int>> rows(const Leaderboard& b) {
    std::vector<std::pair<std::string, int>> out;
    for (const LeaderboardEntry& e : b.entries)
        out.emplace_back(e.displayName, e.value);
    return out;
}

TEST(LocalBackend, AnswersComeOnALaterFrameAndALogInMakesTheAccountOnlyWhenAsked) {
    test::TempDir dir;
    Device d(dir / "backend.db");
    bool in = false;
    d.backend.loginWithCustomId(
        "device-a", false, [&] { in = true; }, d.failed());
    EXPECT_EQ(d.backend.pending(), 1u) << "nothing answers inside the call";
    d.frames(1);
    EXPECT_EQ(d.backend.pending(), 1u) << "two frames of delay";
    d.frames(1);
    EXPECT_FALSE(in);
    ASSERT_EQ(d.errors.size(), 1u) << "an unknown identifier without creation is refused";
    // Creation is on by default here, so this call makes the account that the next one finds with
    // creation off.
    EXPECT_TRUE(d.login("device-a"));
    EXPECT_TRUE(d.login("device-a", false)) << "the account now exists";
}

TEST(LocalBackend, CallsBeforeALogInAreRefused) {
    test::TempDir dir;
    Device d(dir / "backend.db");
    // FAIL() in the success callbacks turns a call that is wrongly accepted into a test failure,
    // even if an error were reported as well.
    d.backend.updateStatistics(
        {{"time4", -1}}, [] { FAIL(); }, d.failed());
    d.backend.updateUserData(
        {{"coins", "5"}}, [] { FAIL(); }, d.failed());
    d.backend.getUserData([](const PlayerData&) { FAIL(); }, d.failed());
    d.backend.updateDisplayName(
        "x", [] { FAIL(); }, d.failed());
    d.frames();
    EXPECT_EQ(d.errors, std::vector<std::string>(4, "not logged in"));
    // The constructor has already set a title id, so it is cleared again. The log-in asks for
    // creation, which leaves the missing title as the reason for the refusal.
    Device untitled(dir / "backend.db");
    untitled.backend.setTitleId("");
    EXPECT_FALSE(untitled.login("device-a")) << "a log-in needs the title id";
}

TEST(LocalBackend, ABoardListsTheHighestFirstKeepsEachPlayersBestAndReadsAWindow) {
    test::TempDir dir;
    Device d(dir / "backend.db");
    // The values are negative, so the highest is the one nearest zero: -9876 comes before -12345
    // and -20000. The players post in the order slow, fast, mid, which differs from the board's
    // order.
    const std::pair<const char*, int> players[] = {{"slow", -20000}, {"fast", -9876}, {"mid", -12345}};
    for (auto [name, value] : players) {
        ASSERT_TRUE(d.login(name));
        d.post("time4", value, name);
    }
    // The loop leaves the client logged in as mid, so it has to switch back before posting for
    // slow.
    ASSERT_TRUE(d.login("slow"));
    d.post("time4", -25000, "slow"); // a worse time does not replace the best
    auto b = d.board("time4");
    ASSERT_TRUE(b);
    EXPECT_EQ(rows(*b),
              (std::vector<std::pair<std::string, int>>{{"fast", -9876}, {"mid", -12345}, {"slow", -20000}}));
    // Positions count from zero, so the last of three is 2.
    EXPECT_EQ(b->entries[2].position, 2);
    // Start 1 and count 1 skip fast and stop before slow. The entry still reports position 1, its
    // place on the whole board and not in the window.
    auto window = d.board("time4", 1, 1);
    ASSERT_TRUE(window);
    EXPECT_EQ(rows(*window), (std::vector<std::pair<std::string, int>>{{"mid", -12345}}));
    EXPECT_EQ(window->entries[0].position, 1);
    EXPECT_TRUE(d.board("time8")->entries.empty()) << "boards are per statistic";
    EXPECT_FALSE(d.board("time4", 0, 101)) << "at most 100 entries a read";
    EXPECT_FALSE(d.board("time4", -1, 10));
}

TEST(LocalBackend, NamesAndDataWithQuotesSqlAndControlCharactersAreStoredAsPlainText) {
    test::TempDir dir;
    Device d(dir / "backend.db");
    const std::string names[] = {"Robert'); DROP TABLE accounts;--", "\"quoted\" % _ \\", "bell\x07 tab\t",
                                 std::string(10240, 'n')};
    for (const std::string& name : names) {
        // The identifier carries the same awkward characters as the name, so both texts are put to
        // the test.
        ASSERT_TRUE(d.login("id " + name));
        // The four names differ in length, which gives each a value of its own; the 10240 letters,
        // for example, give -11240.
        d.post("manual", -1000 - static_cast<int>(name.size()), name);
    }
    auto b = d.board("manual");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->entries.size(), 4u);
    std::vector<std::string> shown;
    for (const LeaderboardEntry& e : b->entries)
        shown.push_back(e.displayName);
    for (const std::string& name : names)
        EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name.substr(0, 40);
    std::optional<PlayerData> data;
    // The write and the read are queued together with equal delays. The read returns the new
    // value, so the calls are carried out in the order they were made.
    d.backend.updateUserData(
        {{"coins", "' OR 1=1 --"}}, [] {}, d.failed());
    d.backend.getUserData([&](const PlayerData& p) { data = p; }, d.failed());
    d.frames();
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, (PlayerData{{"coins", "' OR 1=1 --"}}));
    EXPECT_TRUE(d.errors.empty());
}

TEST(LocalBackend, TwoDevicesOnOneFileSeeEachOthersUploadsAndKeepTheirOwnData) {
    test::TempDir dir;
    // Both clients have the file open at the same time, so a lock held by one would get in the way
    // of the other.
    Device a(dir / "backend.db"), b(dir / "backend.db");
    ASSERT_TRUE(a.login("device-a"));
    a.post("time8", -7000, "Alice");
    a.backend.updateUserData(
        {{"coins", "100"}}, [] {}, a.failed());
    a.frames();
    ASSERT_TRUE(a.login("device-a")) << "a log-in to a known account: no read of it stays open";
    ASSERT_TRUE(b.login("device-b"));
    b.post("time8", -6000, "Bob");
    // Device a reads the board and finds Bob, whose score came through the other client.
    auto board = a.board("time8");
    ASSERT_TRUE(board);
    EXPECT_EQ(rows(*board), (std::vector<std::pair<std::string, int>>{{"Bob", -6000}, {"Alice", -7000}}));
    std::optional<PlayerData> data;
    b.backend.getUserData([&](const PlayerData& p) { data = p; }, b.failed());
    b.frames();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->empty()) << "each account has its own data";
}

TEST(LocalBackend, InjectedFailuresAndDelaysReorderAnswersAndRefuseOnlyThatCall) {
    test::TempDir dir;
    Device d(dir / "backend.db");
    ASSERT_TRUE(d.login("device-a"));
    std::string order;
    // Each call keeps the delay in force when it was made: the first is due after five frames, the
    // second after one. Six frames cover both.
    d.backend.setDelay(5);
    d.backend.updateUserData(
        {{"coins", "1"}}, [&] { order += "first "; }, d.failed());
    d.backend.setDelay(1);
    d.backend.updateUserData(
        {{"coins", "2"}}, [&] { order += "second "; }, d.failed());
    d.frames(6);
    EXPECT_EQ(order, "second first ");
    std::optional<PlayerData> data;
    // At frame 1 the second call stores "2", then at frame 5 the first overwrites it with "1",
    // which is what this read finds.
    d.backend.getUserData([&](const PlayerData& p) { data = p; }, d.failed());
    d.frames();
    EXPECT_EQ((*data)["coins"], "1") << "the answers apply in the order they arrive";
    d.backend.setFailing(LocalBackend::Call::GetLeaderboard, true);
    EXPECT_FALSE(d.board("time4"));
    ASSERT_EQ(d.errors.size(), 1u);
    // Sends a statistic and a name while reads are failing; the error count stays at 1 if both get
    // through.
    d.post("time4", -5000, "x");
    EXPECT_EQ(d.errors.size(), 1u) << "only the failing call is refused";
    // Also clears the failure that was set for the one call above.
    d.backend.setAllFailing(false);
    EXPECT_TRUE(d.board("time4"));
}

TEST(LocalBackend, ADamagedFileIsKeptAsideAndAFreshBackendStarts) {
    // The second sample opens with the 16 bytes of a real SQLite header, so it looks like a
    // database until the rest is read. The zero byte is added separately because a literal turned
    // into a string stops at the first zero.
    const std::string damaged[] = {std::string("this is not a database at all, just some words"),
                                   std::string("SQLite format 3") + std::string(1, '\0') +
                                       std::string(600, 'x')};
    for (const std::string& bytes : damaged) {
        test::TempDir dir;
        std::ofstream(dir / "backend.db", std::ios::binary) << bytes;
        Device d(dir / "backend.db");
        EXPECT_TRUE(d.login("device-a")) << d.errors.size();
        int aside = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("backend.db.damaged-", 0) == 0) {
                ++aside;
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream kept;
                kept << in.rdbuf();
                EXPECT_EQ(kept.str(), bytes) << "the damaged file is kept as it was";
            }
        EXPECT_EQ(aside, 1);
    }
}

TEST(LocalBackend, WithoutAFileEveryCallIsRefusedOnALaterFrame) {
    // The log-in asks for creation and the title id is set, so the empty path is what causes the
    // refusal.
    Device d("");
    EXPECT_FALSE(d.login("device-a"));
    EXPECT_EQ(d.errors.size(), 1u);
}

} // namespace
} // namespace ks
