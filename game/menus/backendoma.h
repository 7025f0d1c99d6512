#pragma once
// The game backend's one user, on the garage object "backend": the four online leaderboards (log in,
// upload the best time, set the display name, fill the ranking window), the name menu, and the cloud
// copy of the coin balance.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace ks {

class PreferenceStore;
class GameBackend;
struct Leaderboard;

class backendoma : public Component {
public:
    KS_COMPONENT(backendoma)

    /// The longest display name, characters.
    static constexpr int kNameLimit = 24;
    /// Rows a board read asks for.
    static constexpr int kBoardRows = 100;

    /// The label of the latest log-in: the player's name for a board, the social identity for the
    /// cloud copy. The account itself is the device identity.
    std::string email = "0";
    /// The cloud "coins" while a restore is applied.
    std::string coins = "0";
    /// Entries written for the board on display.
    int howmanys = 1;
    /// Template of the spinner shown while a board chain runs.
    std::string loading;
    /// Parent of the ranking rows: row k is child k, its text on the row's child 0.
    Handle<Object> rankingcontent;
    /// The game's title at the backend; empty: the one the backend was installed with (a setting).
    std::string titleid;

    /// The four boards: 1/4 mile, time attack, 1/8 mile, 1/4 mile with manual gears.
    void gotoleadernow() { gotoBoard(0); }
    void gotoleadernow3() { gotoBoard(1); }
    void gotoleadernow4() { gotoBoard(2); }
    void gotoleadernow4b() { gotoBoard(3); }
    /// The name menu with a default name.
    void opennamemenu();
    /// Stores the typed name, then the 1/4-mile board.
    void savename();
    /// Stores the typed name as the display name and the league name; no board.
    void savename2();
    /// Cloud save and restore of the coin balance; nothing before a social sign-in.
    void reggausjatallennus();
    void loginjalataus();
    /// Bound to garage buttons; nothing to do.
    void showrestorewindow() {}
    void hiderestoree() {}

    /// A board chain's log-in step (chain step 2): the spinner, then the log-in.
    void loginjalatausleader() { login(0); }
    void loginjalatausleader2() { login(1); }
    void loginjalatausleader3() { login(2); }
    void loginjalatausleader3b() { login(3); }

private:
    void gotoBoard(int board);
    void logInThen(GameBackend& backend, const std::string& account, std::function<void(backendoma&)> next);
    void login(int board);
    void upload(int board);
    void paivitanimi(int board);
    void lataaleaderboard(int board);
    void display(int board, const Leaderboard& result);
    void cloudLogin(bool save);
    void tallennarahat();
    void lataarahat();
    void restore(const std::map<std::string, std::string>& data);
    bool storeName(bool inLeague);
};

/// A typed name as it may be stored: control characters removed, trimmed, at most 24 characters;
/// empty when nothing is left.
std::string cleanDisplayName(const std::string& typed);

namespace ranking {

/// The statistic of board 0 to 3.
const char* statisticOf(int board);
/// The value board `board` uploads for the saved best time, or nothing when there is none to upload
/// (no time yet: 666 or above, 1 or below, 0).
std::optional<std::int32_t> statisticValue(int board, const PreferenceStore& prefs);
/// A board value (negated milliseconds, or negated whole seconds for the time attack) as seconds with
/// three decimals: "12.345".
std::string timeText(int board, std::int64_t value);
/// A row of the ranking window: "1. Name 12.345 S.".
std::string rowText(int rank, const std::string& displayName, int board, std::int64_t value);
/// Cloud coins as the restore accepts them: a whole number 0 to 2147483647 in plain decimal digits.
std::optional<std::int32_t> validCoins(const std::string& text);

} // namespace ranking

} // namespace ks
