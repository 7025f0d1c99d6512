// The online leaderboards, the name menu's board, the social sign-in and the cloud copy of the coins in
// the garage, against the real local backend on a temporary file; another device posts through its
// own client on the same file.
#include <gtest/gtest.h>

#include "engine/core/memory_preferences.h"
#include "engine/ui/input_field.h"
#include "game/menus/LeaderboardManager.h"
#include "game/menus/backendoma.h"
#include "game/menus/showoptions2.h"
#include "services/backend/local_backend.h"
#include "services/identity/identity.h"
#include "services/social/local_social.h"
#include "tests/garage/garage_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

using namespace ks;
using namespace ks::test;

namespace {

using Call = LocalBackend::Call;

// ---- encodings and texts ---------------------------------------------------------------------------

TEST(RankingTexts, BestTimesUploadAsNegatedRoundedMillisecondsOrNotAtAll) {
    // Board 1 takes its time from whole, as an int preference; the other boards take theirs from
    // seconds.
    struct Case {
        int board;
        float seconds;
        int whole;
        std::optional<std::int32_t> value;
    };
    // Halves round to the even millisecond: 2.0625 s is 2062.5 and gives -2062, 2.1875 s is 2187.5
    // and gives -2188. 665.9 still uploads while 666 and above do not, nor do 1, 0 or negative
    // times. On board 1 the first value sent is 2, and it stays in whole seconds.
    const Case cases[] = {
        {0, 12.345f, 0, -12345}, {0, 9.876f, 0, -9876}, {0, 2.0625f, 0, -2062}, {0, 2.1875f, 0, -2188},
        {2, 665.9f, 0, -665900}, {0, 666.0f, 0, {}},    {3, 700.0f, 0, {}},     {0, 1.0f, 0, {}},
        {0, 0.0f, 0, {}},        {2, -5.0f, 0, {}},     {1, 0, 1, {}},          {1, 0, 0, {}},
        {1, 0, 2, -2},           {1, 0, 75, -75},       {1, 0, -40, {}},
    };
    for (const Case& c : cases) {
        // A new store for each case, so a time left under another board's key cannot be picked up.
        MemoryPreferences p;
        if (c.board == 1)
            p.setInt("timeattack", c.whole);
        else
            p.setFloat(c.board == 0   ? "besttime4"
                       : c.board == 2 ? "besttime8"
                                      : "besttime4manual",
                       c.seconds);
        EXPECT_EQ(ranking::statisticValue(c.board, p), c.value)
            << c.board << " " << c.seconds << " " << c.whole;
    }
}

TEST(RankingTexts, TimesShowAsSecondsWithThreeDecimalsAndNamesAsPlainText) {
    EXPECT_EQ(ranking::timeText(0, -12345), "12.345");
    EXPECT_EQ(ranking::timeText(0, -9876), "9.876");
    EXPECT_EQ(ranking::timeText(3, -5), "0.005");
    // Such a time is not uploaded from here, yet it must still be shown if the board contains it.
    EXPECT_EQ(ranking::timeText(0, -666000), "666.000");
    EXPECT_EQ(ranking::timeText(1, -75), "75.000") << "the time attack keeps whole seconds";
    // The smallest int has no positive counterpart in 32 bits, so the sign must be dropped in a
    // wider type: 2147483648 milliseconds show as 2147483.648.
    EXPECT_EQ(ranking::timeText(0, std::numeric_limits<std::int32_t>::min()), "2147483.648");
    EXPECT_EQ(ranking::rowText(1, "Ville", 0, -12345), "1. Ville 12.345 S.");
    EXPECT_EQ(ranking::rowText(100, "", 2, -9876), "100.  9.876 S.");
    // The escape character and the line break are dropped, while the printable rest of the
    // sequence, [31m, stays as ordinary text.
    EXPECT_EQ(ranking::rowText(2, "a\x1b[31mb\n", 0, -1000), "2. a[31mb 1.000 S.");
    // However long the name, the row keeps 24 characters of it.
    EXPECT_EQ(ranking::rowText(3, std::string(10240, 'x'), 0, -1000),
              "3. " + std::string(24, 'x') + " 1.000 S.");
}

TEST(RankingTexts, OnlyAWholeNumberFromZeroToTheIntLimitIsACloudBalance) {
    // Leading zeros are accepted, but a sign, a space, a letter, a decimal point or an empty text
    // is refused, and so is 2147483648, one above the int limit.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"0", 0},       {"1234", 1234},     {"2147483647", 2147483647},
        {"000012", 12}, {"2147483648", {}}, {"99999999999", {}},
        {"-1", {}},     {"+5", {}},         {"12a", {}},
        {" 5", {}},     {"", {}},           {"1.5", {}},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(ranking::validCoins(text), value) << text;
}

// ---- the garage against the local backend -----------------------------------------------------------

/// The services' folder, made before the scene that uses it and removed after it.
struct Folder {
    TempDir folder;
};

/// A garage whose services keep their files in a temporary folder; `otherDevice` posts as a second
/// device.
struct Ranking : Folder, GarageScene {
    // The usual save: a player named Alice with a time on the 1/4-mile board only, so the other
    // boards have nothing of hers to upload until a test sets it.
    static void returning(PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setString("myname", "Alice");
        p.setFloat("besttime4", 12.345f);
    }
    // Bases are built in the order they are listed, so Folder's directory already exists when its
    // path is passed to GarageScene. Swapping the two bases would read it before it is made.
    explicit Ranking(const std::function<void(PreferenceStore&)>& before = returning)
        : GarageScene(before, folder.path()) {}

    LocalBackend& backend() { return *world.system<LocalBackend>(); }
    // Requests are answered over later frames; the default of 30 lets a board's whole chain of
    // requests finish at the backend's normal delay.
    void frames(int n = 30) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    void open(int number) {
        showoptions2& s = world.require("boardbutton1").requireComponent<showoptions2>();
        int was = s.shownumber;
        s.shownumber = number;
        s.showopti();
        s.shownumber = was;
    }
    // Rows without text are left out, so an empty result means a board with no entries although
    // the row objects are there.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (Object* row : world.findAllWithTag("dailytag"))
            if (std::string t = row->transform().child(0).object().requireComponent<Text>().text; !t.empty())
                out.push_back(t);
        return out;
    }
    int spinners() { return static_cast<int>(world.findAllWithTag("loading").size()); }
    bool windowShown() { return local("dailyrankingmenu") == Vec3(0); }
    /// Another device's times, posted through its own client on the same file.
    void otherDevice(const std::string& id, const std::string& name, const std::string& statistic,
                     int value) {
        // A second client with its own login on the file the garage uses, so its posts reach the
        // garage only through that file.
        LocalBackend other(LocalBackend::Config{folder / LocalBackend::kFileName, 1});
        World scratch;
        // The title matches the one the garage plays under, and the login comes first because both
        // updates write to the account it opens.
        other.setTitleId("kickstand");
        other.loginWithCustomId(
            id, true, [] {}, [](const BackendError& e) { FAIL() << e.report; });
        other.updateStatistics(
            {{statistic, value}}, [] {}, [](const BackendError& e) { FAIL() << e.report; });
        other.updateDisplayName(
            name, [] {}, [](const BackendError& e) { FAIL() << e.report; });
        // No garage runs this client, so its frames are begun by hand to have the requests carried
        // out before it goes out of scope.
        for (int i = 0; i < 3; ++i)
            other.beginFrame(scratch);
    }
    /// The restore button, and yes on its question.
    void restore() {
        click("cloudrestorebutton");
        click("cloudrestoreyes");
    }
    // The answer to the sign-in arrives some frames after the click, so the identity can be relied
    // on only after the wait.
    void signIn() {
        click("rankingbutton");
        frames();
    }
};

// The window's first child holds the boards and is switched on separately from the window itself.
Object& boardPart(Ranking& r) {
    return r.world.require("dailyrankingmenu").transform().child(0).object();
}

TEST(RankingWindow, ABoardUploadsTheBestTimeAndListsItAmongTheOtherDevices) {
    Ranking r;
    // Times are stored negated so that the highest value is the shortest time: -9876 ranks above
    // Alice's -12345, and -20000 comes last.
    r.otherDevice("device-b", "Bob", "time4", -9876);
    // The quote and the SQL in this name must travel as plain text. The row then shows its first
    // 24 characters, ending at "acc".
    r.otherDevice("device-c", "Robert'); DROP TABLE accounts;--", "time4", -20000);
    r.click("rankingsbutton");
    EXPECT_TRUE(r.windowShown());
    EXPECT_FALSE(boardPart(r).activeSelf()) << "the boards' part waits for a board";
    r.click("boardbutton1");
    EXPECT_TRUE(boardPart(r).activeSelf());
    // The spinner stands from the press until the result arrives.
    EXPECT_EQ(r.spinners(), 1);
    r.frames();
    EXPECT_EQ(r.spinners(), 0);
    EXPECT_EQ(r.rows(), (std::vector<std::string>{"1. Bob 9.876 S.", "2. Alice 12.345 S.",
                                                  "3. Robert'); DROP TABLE acc 20.000 S."}))
        << "another client's long name is cut to the length of ours";
    EXPECT_EQ(r.text("mydailyscore"), "My time: 12.345 S.");
    // howmanys agrees with the three rows listed.
    EXPECT_EQ(r.world.require("backend").requireComponent<backendoma>().howmanys, 3);
    // The 1/8-mile board: no time of ours, another device's rows replace the old ones.
    r.otherDevice("device-b", "Bob", "time8", -5000);
    r.click("boardbutton3");
    r.frames();
    EXPECT_EQ(r.rows(), std::vector<std::string>{"1. Bob 5.000 S."});
    EXPECT_EQ(r.text("mydailyscore"), "");
}

TEST(RankingWindow, TheTimeAttackBoardUploadsWholeSecondsOnlyFromTwoOn) {
    // 1 is the highest value that is not uploaded; with it the board opens empty and shows no time
    // of the player's own.
    for (int seconds : {1, 75}) {
        Ranking r;
        r.world.prefs().setInt("timeattack", seconds);
        r.click("boardbutton2");
        EXPECT_FALSE(r.windowShown()) << "the time-attack board shows with its result";
        r.frames();
        EXPECT_TRUE(r.windowShown());
        if (seconds == 1) {
            EXPECT_TRUE(r.rows().empty());
            EXPECT_EQ(r.text("mydailyscore"), "");
        } else {
            EXPECT_EQ(r.rows(), std::vector<std::string>{"1. Alice 75.000 S."});
            EXPECT_EQ(r.text("mydailyscore"), "My time: 75.000 S.");
        }
    }
}

TEST(RankingWindow, ARefusedStepEndsTheChainWithALogLineAndLeavesTheSpinner) {
    // The requests a board makes, in turn; each is refused once for the board already shown and
    // once for another.
    const Call calls[] = {Call::Login, Call::UpdateStatistics, Call::UpdateDisplayName, Call::GetLeaderboard};
    for (Call call : calls) {
        for (const char* button : {"boardbutton1", "boardbutton4"}) {
            Ranking r;
            // Without a time of her own on this board the upload step would be skipped, and its
            // refusal would not be met.
            r.world.prefs().setFloat("besttime4manual", 30.0f);
            r.otherDevice("device-b", "Bob", "time4", -9876);
            // A good load first, so that there are two rows for the failed press to leave alone.
            r.click("boardbutton1");
            r.frames();
            ASSERT_EQ(r.rows().size(), 2u);
            LogCapture log;
            r.backend().setFailing(call, true);
            r.click(button);
            r.frames();
            EXPECT_EQ(r.spinners(), 1) << static_cast<int>(call);
            EXPECT_EQ(r.rows().size(), 2u) << "the rows keep their texts";
            // One sign is enough: an entry among the errors or either of the two texts, since the
            // steps report their failures differently.
            EXPECT_FALSE(log.errors().empty() && log.count("Something went wrong") == 0 &&
                         log.count("update") == 0)
                << "the failure is logged";
            EXPECT_EQ(r.world.prefs().getString("myname"), "Alice");
        }
    }
}

// The 1/8-mile board has no time of Alice's to upload, so its chain is two steps shorter and answers
// first although it was pressed later.
TEST(RankingWindow, TwoPressesMakeTwoSpinnersAndTheFirstResultTakesBoth) {
    Ranking r;
    r.click("boardbutton1");
    r.frames(1);
    r.click("boardbutton3");
    EXPECT_EQ(r.spinners(), 2);
    // Stops at the first frame without spinners, to look at the rows before the slower 1/4-mile
    // answer fills them; 60 frames bound the wait.
    for (int i = 0; i < 60 && r.spinners() > 0; ++i)
        r.frame();
    EXPECT_EQ(r.spinners(), 0);
    EXPECT_TRUE(r.rows().empty()) << "the empty 1/8-mile board";
    EXPECT_FALSE(r.world.findWithTag("loading"));
    r.frames();
    EXPECT_EQ(r.rows(), std::vector<std::string>{"1. Alice 12.345 S."}) << "the 1/4-mile result came later";
}

TEST(RankingWindow, AnswersAfterTheGarageReloadedTouchNothing) {
    Ranking r;
    LogCapture log;
    // The longer delay keeps both the board's and the sign-in's answers outstanding while the
    // garage is loaded again.
    r.backend().setDelay(4);
    r.click("boardbutton1");
    r.click("rankingbutton");
    r.world.loadSceneNow(0);
    r.frames(20);
    EXPECT_TRUE(r.rows().empty());
    // "ggg" is the value before any sign-in, so a late answer that reached the new garage would
    // show here.
    EXPECT_EQ(r.world.require("rankingbutton").requireComponent<LeaderboardManager>().email, "ggg");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST(NameMenu, WithoutANameABoardAsksForOneAndItsRankingButtonOpensTheQuarterMile) {
    Ranking r([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setFloat("besttime4", 12.345f);
    });
    // Removed once the garage is up, so the name is missing at the moment the button is pressed.
    r.world.prefs().deleteKey("myname");
    r.click("boardbutton3");
    EXPECT_EQ(r.local("namemenu"), Vec3(0));
    std::string suggested = r.world.require("InputFieldname").requireComponent<InputField>().text;
    EXPECT_EQ(suggested.rfind("Bomber", 0), 0u) << suggested;
    EXPECT_EQ(r.backend().pending(), 0u) << "nothing is sent without a name";
    r.world.prefs().setString("enemyname30", "League me");
    // The spaces and the tab around the name are trimmed before it is stored.
    r.world.require("InputFieldname").requireComponent<InputField>().text = "  Neo\t";
    r.click("savenameboardbutton");
    EXPECT_EQ(r.world.prefs().getString("myname"), "Neo");
    EXPECT_EQ(r.world.prefs().getString("enemyname30"), "League me")
        << "only the OK button names the league rider";
    r.frames();
    EXPECT_EQ(r.rows(), std::vector<std::string>{"1. Neo 12.345 S."})
        << "the 1/4-mile board, whatever was pressed";
}

TEST(NameMenu, ItsRankingButtonShowsTheBoardEvenWhenNoBoardButtonOpenedIt) {
    Ranking r;
    // This button opens the name menu without any board, so neither the window nor its boards'
    // part has been shown before the save.
    r.click("namebutton");
    r.world.require("InputFieldname").requireComponent<InputField>().text = "Neo";
    r.click("savenameboardbutton");
    r.frames();
    EXPECT_TRUE(r.windowShown());
    EXPECT_TRUE(boardPart(r).activeSelf());
    EXPECT_EQ(r.rows(), std::vector<std::string>{"1. Neo 12.345 S."});
    EXPECT_EQ(r.text("mydailyscore"), "My time: 12.345 S.");
}

// ---- the social sign-in and the cloud copy --------------------------------------------------------------

TEST(CloudCoins, NothingIsSentBeforeASignInAndAFailedSignInKeepsTheEarlierIdentity) {
    // The identity is built from the desktop's login name, so without one there is no sign-in to
    // test.
    if (LocalSocial::loginName().empty())
        GTEST_SKIP() << "this desktop has no login name";
    Ranking r;
    // With no sign-in, both the save and the confirmed restore must leave the backend's queue
    // empty.
    r.click("cloudsavebutton");
    r.restore();
    EXPECT_EQ(r.backend().pending(), 0u);
    LeaderboardManager& m = r.world.require("rankingbutton").requireComponent<LeaderboardManager>();
    EXPECT_EQ(m.email, "ggg");
    r.signIn();
    // The login name followed by an identifier derived from the device's identity.
    std::string identity =
        LocalSocial::loginName() + LocalSocial::identifierOf(r.world.system<DeviceIdentity>()->id());
    EXPECT_EQ(m.email, identity);
    // Fails the second sign-in only; the first one's identity must survive it.
    r.world.system<LocalSocial>()->config.failing = true;
    r.signIn();
    EXPECT_EQ(m.email, identity);
}

TEST(CloudCoins, ASavedBalanceComesBackWithTheBikesAndTracksLockedAndTheGarageReloaded) {
    if (LocalSocial::loginName().empty())
        GTEST_SKIP() << "this desktop has no login name";
    Ranking r;
    r.world.prefs().setInt("coins", 4321);
    r.signIn();
    r.click("cloudsavebutton");
    r.frames();
    // The restore locks 3, 17 and maa9 again but leaves 18 and 0 alone, so the keys on both sides
    // of that line are set first.
    for (const char* k : {"unlocked3", "unlocked17", "unlocked18", "unlockedmaa9", "unlocked0"})
        r.world.prefs().setInt(k, 1);
    r.world.prefs().setInt("coins", 5);
    // Two restores in flight, answered out of order: the balance is set once, never added.
    r.backend().setDelay(6);
    r.restore();
    // The first restore waits 6 and this one 2, so this answer comes first and reloads the garage
    // while the other is still on its way. The coins must end at 4321, not at 4326 or 8642.
    r.backend().setDelay(2);
    r.restore();
    r.frames(20);
    EXPECT_EQ(r.key("coins"), 4321);
    EXPECT_EQ(r.key("unlocked3"), 0);
    EXPECT_EQ(r.key("unlocked17"), 0);
    EXPECT_EQ(r.key("unlockedmaa9"), 0);
    EXPECT_EQ(r.key("unlocked18"), 1) << "the bonus bike stays";
    EXPECT_EQ(r.key("unlocked0"), 1);
    EXPECT_EQ(r.world.require("rankingbutton").requireComponent<LeaderboardManager>().email, "ggg")
        << "the garage was loaded again";
}

TEST(CloudCoins, WithoutAValidBalanceOrWhenTheReadFailsNothingChanges) {
    if (LocalSocial::loginName().empty())
        GTEST_SKIP() << "this desktop has no login name";
    struct Case {
        // An empty optional means that nothing was written to the account, which is logged
        // differently from data without a usable balance.
        std::optional<PlayerData> stored;
        bool readFails;
        const char* logged;
    };
    // The last case holds a valid 100, so only the failed read can be what keeps the coins
    // unchanged.
    const Case cases[] = {
        {std::nullopt, false, "No user data available"},
        {PlayerData{{"gems", "3"}}, false, "no coin balance"},
        {PlayerData{{"coins", "12abc"}}, false, "no coin balance"},
        {PlayerData{{"coins", "-5"}}, false, "no coin balance"},
        {PlayerData{{"coins", "99999999999"}}, false, "no coin balance"},
        {PlayerData{{"coins", "100"}}, true, "Got error retrieving user data:"},
    };
    for (const Case& c : cases) {
        Ranking r;
        r.signIn();
        if (c.stored) {
            // What an older or another client left in the account.
            LocalBackend& b = r.backend();
            b.setTitleId("kickstand");
            // Logging in with this device's own id selects the account the garage reads from, so
            // the data lands where the restore will look.
            b.loginWithCustomId(
                r.world.system<DeviceIdentity>()->id(), true, [] {}, [](const BackendError&) {});
            b.updateUserData(
                *c.stored, [] {}, [](const BackendError& e) { FAIL() << e.report; });
            r.frames();
        }
        r.world.prefs().setInt("coins", 77);
        r.world.prefs().setInt("unlocked3", 1);
        // Set after the account is prepared, so that the restore's read is the one that fails.
        r.backend().setFailing(Call::GetUserData, c.readFails);
        LogCapture log;
        r.restore();
        r.frames();
        EXPECT_EQ(log.count(c.logged), 1) << c.logged;
        EXPECT_EQ(r.key("coins"), 77);
        EXPECT_EQ(r.key("unlocked3"), 1);
        // A restore that goes through reloads the garage and brings "ggg" back; the identity still
        // standing shows that this one stopped early.
        EXPECT_NE(r.world.require("rankingbutton").requireComponent<LeaderboardManager>().email, "ggg")
            << "no reload";
    }
}

} // namespace
