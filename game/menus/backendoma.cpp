/*
 * Connects the garage to the game backend along two chains that share one login. A board request
 * goes from gotoBoard through login, upload, paivitanimi and lataaleaderboard to display, where
 * each request waits for the success of the one before and a failure is logged and ends the chain.
 * The cloud copy logs in the same way, then saves the coins or restores them. Callbacks that
 * continue a chain hold a handle to the component, so an answer that arrives after its destruction
 * goes no further. The name menu supplies the "myname" key without which no board opens.
 */
#include "game/menus/backendoma.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/common/keys.h"
#include "game/common/rounding.h"
#include "game/menus/LeaderboardManager.h"
#include "game/menus/garage_menu_steps.h"
#include "services/backend/backend.h"
#include "services/identity/identity.h"

namespace ks {

namespace {

// Windows are hidden and shown by moving them between these places, not by switching them off.
constexpr Vec3 kHidden{99990, 9990, 0};
constexpr Vec3 kShown{0, 0, 0};
constexpr Vec3 kSpinnerAt{0, 100, 0};
/// A saved best time that means "no time yet".
constexpr float kNoTime = 666.0f;
constexpr const char* kLoginOk = "Congratulations, you made your first successful API call!";
constexpr const char* kRefusedUpdate = "Something went wrong with the update; details:";
/// The ranking window the boards show.
constexpr const char* kRankingWindow = "dailyrankingmenu";

/// One of the four boards: its statistic, the saved best it uploads, and how it shows.
struct Board {
    const char* statistic;
    // The preference key of the saved best, which can differ from the statistic: "besttime4" is
    // uploaded as "time4".
    const char* source;
    /// The time attack keeps whole seconds in an int; the others seconds in a float.
    bool wholeSeconds;
    /// The 1/4-mile board shows the window when its request goes out, the others with the result.
    bool showsOnRequest;
    /// Ending of each entry's log line; none for the 1/8 mile.
    const char* logEnding;
};

// The index is the board number passed along the whole chain, so the order of the rows is fixed;
// savename, for one, opens board 0.
constexpr std::array<Board, 4> kBoards{{
    {"time4", "besttime4", false, true, "M."},
    {"timeattack", "timeattack", true, false, "M."},
    {"time8", "besttime8", false, false, nullptr},
    {"manual", "besttime4manual", false, false, "S."},
}};

// The board has to be 0 to 3, as the array's index operator does not check it.
const Board& boardOf(int board) {
    return kBoards[static_cast<std::size_t>(board)];
}

void logRefusal(const BackendError& e) {
    log::info("{}", kRefusedUpdate);
    log::info("{}", printable(e.details));
}

void onLoginFailure(const BackendError& e) {
    log::warn("Something went wrong with your first API call.  :(");
    log::error("Here's some debug information:");
    log::error("{}", printable(e.report));
}

/// The backend and the device's account, or a warning and nothing: the chain ends there.
struct Session {
    GameBackend* backend = nullptr;
    std::string account;
};

// Callers have to test both fields, because the account stays empty when there is no identity
// service or it has no identifier. A missing backend is reported first, so at most one warning is
// logged.
Session session(World& w) {
    Session s;
    s.backend = w.system<GameBackend>();
    DeviceIdentity* identity = w.system<DeviceIdentity>();
    if (identity)
        s.account = identity->id();
    if (!s.backend)
        log::warn("no game backend is installed: the request is not sent");
    else if (s.account.empty())
        log::warn("the device has no identity: the request is not sent");
    return s;
}

} // namespace

void backendoma::describe(Describe<backendoma>& d) {
    d.name("backendoma")
        .field("email", &backendoma::email)
        .field("coins", &backendoma::coins)
        .field("howmanys", &backendoma::howmanys)
        .templateName("loading", &backendoma::loading, true)
        .field("titleid", &backendoma::titleid)
        .method("gotoleadernow", &backendoma::gotoleadernow)
        .method("gotoleadernow3", &backendoma::gotoleadernow3)
        .method("gotoleadernow4", &backendoma::gotoleadernow4)
        .method("gotoleadernow4b", &backendoma::gotoleadernow4b)
        .method("opennamemenu", &backendoma::opennamemenu)
        .method("savename", &backendoma::savename)
        .method("savename2", &backendoma::savename2)
        .method("reggausjatallennus", &backendoma::reggausjatallennus)
        .method("loginjalataus", &backendoma::loginjalataus)
        .method("showrestorewindow", &backendoma::showrestorewindow)
        .method("hiderestoree", &backendoma::hiderestoree)
        .method("loginjalatausleader", &backendoma::loginjalatausleader)
        .method("loginjalatausleader2", &backendoma::loginjalatausleader2)
        .method("loginjalatausleader3", &backendoma::loginjalatausleader3)
        .method("loginjalatausleader3b", &backendoma::loginjalatausleader3b);
}

// ---- the board chain -----------------------------------------------------------------------------

void backendoma::gotoBoard(int board) {
    // A player without a name is sent to the name menu first. The requested board is not
    // remembered: savename goes on with board 0.
    if (!world().prefs().hasKey("myname")) {
        opennamemenu();
        return;
    }
    login(board);
}

void backendoma::login(int board) {
    World& w = world();
    Session s = session(w);
    if (!s.backend || s.account.empty())
        return;
    // The spinner goes up before the request is sent. Its tag is what display() searches for to
    // remove it, so the two strings have to stay the same.
    if (!loading.empty()) {
        Transform& canvas = w.require("Canvas").transform();
        Object& spinner = w.instantiate(loading, canvas.position(), canvas.rotation());
        spinner.transform().setParent(&canvas, false);
        spinner.transform().setLocalPosition(kSpinnerAt);
        spinner.setTag("loading");
    }
    email = w.prefs().getString("myname");
    // The rest of the chain travels as a function, which lets boards and cloud copy share the
    // login. The board is captured by value because the call returns long before the answer.
    logInThen(*s.backend, s.account, [board](backendoma& b) { b.upload(board); });
}

// The account is the device's, whatever label the chain keeps in `email`.
void backendoma::logInThen(GameBackend& backend, const std::string& account,
                           std::function<void(backendoma&)> next) {
    // Set before the login so that the login already uses it; an empty titleid leaves the
    // backend's setting alone.
    if (!titleid.empty())
        backend.setTitleId(titleid);
    Handle<backendoma> self(this);
    backend.loginWithCustomId(
        account, true,
        [self, next = std::move(next)] {
            log::info("{}", kLoginOk);
            if (backendoma* b = self.peek())
                next(*b);
        },
        onLoginFailure);
}

void backendoma::upload(int board) {
    std::optional<std::int32_t> value = ranking::statisticValue(board, world().prefs());
    // Without a usable time there is nothing to upload and the name update is skipped too, but the
    // player can still see the board.
    if (!value) {
        lataaleaderboard(board);
        return;
    }
    Handle<backendoma> self(this);
    world().system<GameBackend>()->updateStatistics(
        {{boardOf(board).statistic, *value}},
        [self, board] {
            log::info("User statistics updated");
            if (backendoma* b = self.peek())
                b->paivitanimi(board);
        },
        [](const BackendError& e) { log::error("{}", printable(e.report)); });
}

// Runs after the upload and before the board is read, so the rows can already carry the current
// name. If the name is refused, the chain ends here and the board is not requested.
void backendoma::paivitanimi(int board) {
    Handle<backendoma> self(this);
    world().system<GameBackend>()->updateDisplayName(
        cleanDisplayName(world().prefs().getString("myname")),
        [self, board] {
            if (backendoma* b = self.peek())
                b->lataaleaderboard(board);
        },
        logRefusal);
}

void backendoma::lataaleaderboard(int board) {
    howmanys = 0;
    Handle<backendoma> self(this);
    world().system<GameBackend>()->getLeaderboard(
        boardOf(board).statistic, 0, kBoardRows,
        [self, board](const Leaderboard& result) {
            if (backendoma* b = self.peek())
                b->display(board, result);
        },
        [](const BackendError& e) { log::error("the leaderboard cannot be read: {}", printable(e.report)); });
    if (boardOf(board).showsOnRequest)
        world().require(kRankingWindow).transform().setLocalPosition(kShown);
}

void backendoma::display(int board, const Leaderboard& result) {
    World& w = world();
    const Board& b = boardOf(board);
    log::info("Leaderboard version: {}", result.version);
    // The board's part of the window, which a board button switches on, and the name menu's way in
    // does not: the texts are written there.
    w.require(kRankingWindow).transform().child(0).object().setActive(true);
    // The player's own line comes from the time saved on the device, not from the result, so it
    // appears even when the player is not among the rows. Without a usable time it is emptied.
    std::optional<std::int32_t> own = ranking::statisticValue(board, w.prefs());
    w.require("mydailyscore").requireComponent<Text>().text =
        own ? "My time: " + ranking::timeText(board, *own) + " S." : std::string();
    if (!b.showsOnRequest)
        w.require(kRankingWindow).transform().setLocalPosition(kShown);
    // Removes every spinner with the tag, so several requests in a row leave none behind.
    for (Object* spinner : w.findAllWithTag("loading"))
        w.destroy(*spinner);
    // All rows are cleared before any is filled; otherwise a short result would leave the names of
    // an earlier board below it.
    for (Object* row : w.findAllWithTag("dailytag"))
        if (row->transform().childCount() > 0)
            if (Text* t = row->transform().child(0).object().getComponent<Text>())
                t->text.clear();
    // The count restarts with each result and stops at the last row.
    howmanys = 0;
    // Without a content object rows is 0, so the loop stops before content is dereferenced.
    Object* content = rankingcontent.peek();
    int rows = content ? content->transform().childCount() : 0;
    for (const LeaderboardEntry& e : result.entries) {
        if (howmanys >= rows)
            break;
        // The log counts entries from 0, while the row text below counts ranks from 1.
        if (b.logEnding)
            log::info("{}. {} {}{}", howmanys, printable(e.displayName), e.value, b.logEnding);
        Transform& row = content->transform().child(howmanys);
        if (row.childCount() > 0)
            if (Text* t = row.child(0).object().getComponent<Text>())
                t->text = ranking::rowText(howmanys + 1, e.displayName, board, e.value);
        // Advances even when the row has no text to fill, so that rank and position in the list
        // stay together.
        ++howmanys;
    }
}

// ---- the name menu --------------------------------------------------------------------------------

void backendoma::opennamemenu() {
    World& w = world();
    w.require("namemenu").transform().setLocalPosition(kShown);
    // A suggestion such as "Bomber4821" that the player can overwrite; nothing is saved until
    // storeName.
    w.require("InputFieldname").requireComponent<InputField>().text =
        "Bomber" + std::to_string(w.random().range(0, 999999));
}

void backendoma::savename() {
    // The result is not used here: when an older name is saved, an empty entry still leads on to
    // the board.
    storeName(false);
    // Without a name there is nothing to show on a board.
    if (world().prefs().hasKey("myname"))
        login(0);
}

// The league's way to save a name: it also stores the name under rider 30 and opens no board
// afterwards.
void backendoma::savename2() {
    menu::click(world());
    storeName(true);
}

// An empty result keeps the old name.
bool backendoma::storeName(bool inLeague) {
    World& w = world();
    std::string name = cleanDisplayName(w.require("InputFieldname").requireComponent<InputField>().text);
    if (!name.empty()) {
        w.prefs().setString("myname", name);
        if (inLeague)
            w.prefs().setString(keys::rider(keys::Rider::Name, 30), name);
    }
    w.require("namemenu").transform().setLocalPosition(kHidden);
    // Shows the saved name rather than the typed one, so after an empty entry the old name appears
    // again.
    w.require("nametext").requireComponent<Text>().text = w.prefs().getString("myname");
    return !name.empty();
}

// Works on whole code points, so that the limit counts characters and cannot cut a multi-byte one
// in half. Control characters go first, then blanks at both ends, then whatever exceeds
// kNameLimit. The result can be empty, and callers have to expect that.
std::string cleanDisplayName(const std::string& typed) {
    std::u32string kept;
    for (std::size_t pos = 0; pos < typed.size();) {
        // next moves pos past the character it returns; the loop has no other step.
        char32_t c = utf8::next(typed, pos);
        // Leaves out the control ranges below 0x20 and from 0x80 to 0x9f, and delete at 0x7f. Tabs
        // and line breaks vanish without a space in their place, so "a", tab, "b" becomes "ab".
        if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0))
            kept.push_back(c);
    }
    // The plain space, the no-break space and the ideographic space; inside a name they are kept.
    auto blank = [](char32_t c) { return c == U' ' || c == 0xa0 || c == 0x3000; };
    while (!kept.empty() && blank(kept.front()))
        kept.erase(kept.begin());
    while (!kept.empty() && blank(kept.back()))
        kept.pop_back();
    if (kept.size() > static_cast<std::size_t>(backendoma::kNameLimit))
        kept.resize(backendoma::kNameLimit);
    // The cut can fall right after a blank within the name, so the end is trimmed once more.
    while (!kept.empty() && blank(kept.back()))
        kept.pop_back();
    std::string out;
    for (char32_t c : kept)
        utf8::append(out, c);
    return out;
}

// ---- the cloud copy of the coins ------------------------------------------------------------------

void backendoma::reggausjatallennus() {
    cloudLogin(true);
}

void backendoma::loginjalataus() {
    cloudLogin(false);
}

// Only after a social sign-in in this garage visit; the account is the device's.
void backendoma::cloudLogin(bool save) {
    World& w = world();
    email = w.require("rankingbutton").requireComponent<LeaderboardManager>().email;
    // The default in LeaderboardManager has three characters, so before a sign-in this returns
    // without sending anything.
    if (email.size() < 4)
        return;
    Session s = session(w);
    if (!s.backend || s.account.empty())
        return;
    logInThen(*s.backend, s.account, [save](backendoma& b) { save ? b.tallennarahat() : b.lataarahat(); });
}

// Saves the coin balance alone, written as text: 125000 is sent as "125000". restore() reads it
// back through validCoins.
void backendoma::tallennarahat() {
    world().system<GameBackend>()->updateUserData(
        {{"coins", std::to_string(world().prefs().getInt("coins"))}},
        [] { log::info("Successfully updated user data"); }, logRefusal);
}

void backendoma::lataarahat() {
    Handle<backendoma> self(this);
    world().system<GameBackend>()->getUserData(
        [self](const PlayerData& data) {
            if (backendoma* b = self.peek())
                b->restore(data);
        },
        [](const BackendError& e) {
            log::info("Got error retrieving user data:");
            log::info("{}", printable(e.message));
        });
}

// All or nothing: the coins and the locks land in one commit, and only with a valid balance.
void backendoma::restore(const std::map<std::string, std::string>& data) {
    log::info("Got user data:");
    if (data.empty()) {
        log::info("No user data available");
        return;
    }
    // The coins member can still hold the text of an earlier restore, so found is needed to tell a
    // copy without the key from one that has it.
    bool found = false;
    for (const auto& [key, value] : data) {
        log::info("    {} == {}", printable(key), printable(value));
        if (key == "coins") {
            coins = value;
            found = true;
        }
    }
    std::optional<std::int32_t> balance = found ? ranking::validCoins(coins) : std::nullopt;
    if (!balance) {
        log::error("the cloud copy holds no coin balance from 0 to 2147483647: nothing is restored");
        return;
    }
    World& w = world();
    PreferenceStore& p = w.prefs();
    p.setInt("coins", *balance);
    // The saved copy carries no unlocks, so bikes 1 to 17 and tracks 1 to 9 are locked again along
    // with the new balance. Number 0 of each is left alone.
    for (int bike = 1; bike <= 17; ++bike)
        p.setInt("unlocked" + std::to_string(bike), 0);
    for (int track = 1; track <= 9; ++track)
        p.setInt("unlockedmaa" + std::to_string(track), 0);
    p.commit();
    // Loaded after the commit, so the scene starts from the restored values.
    w.loadScene(0);
}

// ---- encodings -----------------------------------------------------------------------------------

namespace ranking {

const char* statisticOf(int board) {
    return boardOf(board).statistic;
}

// Makes the value to upload from a saved best, or nothing when there is no usable time. Times are
// negated so that the shorter one is the larger number: 45.5 seconds becomes -45500, which ranks
// above -46000 for 46 seconds. The time attack stays in seconds, so 30 becomes -30.
std::optional<std::int32_t> statisticValue(int board, const PreferenceStore& prefs) {
    const Board& b = boardOf(board);
    if (b.wholeSeconds) {
        std::int32_t seconds = prefs.getInt(b.source);
        // 0, which a missing key reads as, and 1 both count as no time.
        return seconds >= 2 ? std::optional<std::int32_t>(-seconds) : std::nullopt;
    }
    float seconds = prefs.getFloat(b.source);
    // Written as a negated range so that NaN is refused as well, along with 1 second or less and
    // the 666 that stands for no time.
    if (!(seconds > 1.0f && seconds < kNoTime))
        return std::nullopt;
    // Single precision, as the time was kept; halves to even.
    float ms = seconds * 1000.0f;
    return -roundHalfEven(ms);
}

// Undoes the encoding of statisticValue: the sign is dropped and whole seconds are scaled to
// milliseconds, so all boards share one format. -45050 gives "45.050", and -30 on the time attack
// gives "30.000". The 64-bit type leaves room to negate the lowest 32-bit value.
std::string timeText(int board, std::int64_t value) {
    std::int64_t ms = value < 0 ? -value : value;
    if (boardOf(board).wholeSeconds)
        ms *= 1000;
    std::string fraction = std::to_string(ms % 1000);
    // The fraction is padded to three digits; without that, 50 milliseconds would read as ".50"
    // instead of ".050".
    return std::to_string(ms / 1000) + "." + std::string(3 - fraction.size(), '0') + fraction;
}

std::string rowText(int rank, const std::string& displayName, int board, std::int64_t value) {
    // Names come from other players: shown as plain text, cleaned like our own.
    return std::to_string(rank) + ". " + cleanDisplayName(displayName) + " " + timeText(board, value) + " S.";
}

// Accepts plain decimal digits from 0 to 2147483647 and nothing else. The whole text has to be
// consumed, so "12a" and "12 " are refused, and so is a leading sign, even in "-0".
std::optional<std::int32_t> validCoins(const std::string& text) {
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    // Ten digits fit easily in 64 bits, so "2147483648" is parsed in full and then refused by the
    // range test instead of wrapping round.
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text[0] == '-' || text[0] == '+' ||
        v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

} // namespace ranking

} // namespace ks
