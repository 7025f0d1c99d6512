#pragma once
// The fixed keys of the saved game (those without a number in them), with their kinds and first
// values. Keys with numbers come from the builders in keys.h.
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace ks {

/// Value kinds of the store, in the order of PrefValue.
enum class KeyKind { Int, Float, String };

/// Where a key's first value comes from.
enum class KeyOrigin {
    Absent,   ///< nothing writes it up front: it reads as 0, 0.0 or "" until the game writes it
    FirstRun, ///< the first-run initialiser writes `first`
    FirstTime ///< a component's first-time step writes `first` (first garage visit, first ride, ...)
};

/// One fixed key. The kind is that of `first`; an empty text as `first` of a written string means the
/// text is made at run time (the generated name, today's date).
struct FixedKey {
    std::string_view name;
    std::variant<std::int32_t, float, std::string_view> first;
    KeyOrigin origin = KeyOrigin::Absent;
    /// Only whether the key is present is asked (a first-time guard).
    bool presence = false;

    constexpr KeyKind kind() const { return static_cast<KeyKind>(first.index()); }
};

namespace key_table_detail {
using O = KeyOrigin;
using S = std::string_view;
} // namespace key_table_detail

/// Every fixed key of the game.
inline constexpr auto kFixedKeys = [] {
    using namespace key_table_detail;
    return std::array{
        // Bike, upgrades and statistics.
        FixedKey{"mopo", 0},
        FixedKey{"arvospeed", 0},
        FixedKey{"arvoacc", 0},
        FixedKey{"arvowheelie", 0},
        FixedKey{"arvogrip", 0},
        FixedKey{"arvodura", 0},
        FixedKey{"paidpart", 0},
        FixedKey{"paidmoped", 0},
        // Coins, records and statistics.
        FixedKey{"coins", 0},
        FixedKey{"myrecord", 0.0f},
        FixedKey{"myrecord2", 0.0f},
        FixedKey{"totalwheelies", 0.0f},
        FixedKey{"fastest", 0},
        FixedKey{"maxspeed", 0},
        FixedKey{"hyppypituus", 0},
        FixedKey{"dailyrecord", 0.0f},
        FixedKey{"taillight", 0},
        FixedKey{"challengerecord", 0},
        FixedKey{"reaction", 1.0f, O::FirstRun},
        FixedKey{"besttime8", 666.0f, O::FirstRun},
        FixedKey{"besttime4", 666.0f, O::FirstRun},
        FixedKey{"besttime1", 666.0f, O::FirstRun},
        FixedKey{"besttime4manual", 666.0f, O::FirstRun},
        FixedKey{"totalwins", 0},
        FixedKey{"totalplays", 0},
        FixedKey{"timeattack", 0},
        FixedKey{"stuntsrecord", 0},
        FixedKey{"fliprecord", 0},
        FixedKey{"donutsrecord", 0},
        FixedKey{"looprecord", 0},
        FixedKey{"lapsrecord", 0},
        FixedKey{"laprecord", 0},
        FixedKey{"challengeopened", 0},
        FixedKey{"bowlings", 0},
        // Settings, menus and identity.
        FixedKey{"varit", 1, O::FirstRun, true},
        FixedKey{"myname", S(""), O::FirstRun},
        FixedKey{"newplayergarages", 1, O::FirstTime, true},
        FixedKey{"newplayer", 1, O::FirstTime, true},
        FixedKey{"expkerroin", 1, O::FirstTime},
        FixedKey{"shadow", 1, O::FirstTime},
        FixedKey{"shadow2", 1, O::FirstTime},
        FixedKey{"Switch", 0},
        FixedKey{"ismails", 0},
        FixedKey{"ismuted", 0},
        FixedKey{"musa", 2, O::FirstTime},
        FixedKey{"buttons", 0},
        FixedKey{"gears", 0},
        FixedKey{"ismanual", 0},
        // Drag heat and difficulty.
        FixedKey{"difficult", 0},
        FixedKey{"haviot", 0},
        FixedKey{"voitot0s", 0},
        FixedKey{"voitot1s", 0},
        FixedKey{"voitot2s", 0},
        FixedKey{"eka", 1, O::FirstTime, true},
        FixedKey{"ekavastuss", 1, O::FirstTime, true},
        FixedKey{"ekavastuss2", 1, O::FirstTime, true},
        FixedKey{"ekavastuss3", 1, O::FirstTime, true},
        FixedKey{"ekavastuss4", 1, O::FirstTime, true},
        FixedKey{"ekavastuss4a", 1, O::FirstTime, true},
        FixedKey{"ekavastuss4b", 1, O::FirstTime, true},
        // League.
        FixedKey{"pelattu", 1, O::FirstTime, true},
        FixedKey{"day", 1, O::FirstTime},
        FixedKey{"myposition", 30, O::FirstTime},
        FixedKey{"enemyname30", S(""), O::FirstRun},
        FixedKey{"playerisin", 0},
        FixedKey{"run", 0},
        FixedKey{"saais", 0},
        FixedKey{"pituusis", 0},
        FixedKey{"playedwell", 0},
        FixedKey{"pelattu22", 1, O::FirstTime, true},
        FixedKey{"ekakisa", 1, O::FirstTime, true},
        FixedKey{"ekakisaa", 1, O::FirstTime, true},
        FixedKey{"firstpress", 1, O::FirstTime, true},
        // Modes, tracks and levels.
        FixedKey{"maa", 0},
        FixedKey{"maxdriftlevel", 1, O::FirstTime},
        FixedKey{"maxlavalevel", 1, O::FirstTime},
        FixedKey{"dailyevent", 0},
        FixedKey{"expertmode", 0},
        // Videos, daily bonus and prompts.
        FixedKey{"videorecord", 0},
        FixedKey{"videoswatched", 0},
        FixedKey{"bonusbike2", 0},
        FixedKey{"doublecoinswatched", 0},
        FixedKey{"playedthegame", 0},
        FixedKey{"videooswatched", 0},
        FixedKey{"adsend", 0},
        FixedKey{"howmany", 0},
        FixedKey{"howmanyday", 0},
        FixedKey{"lastday", S(""), O::FirstTime},
        FixedKey{"socialyet5", 1, O::FirstTime, true},
        FixedKey{"israted", 0},
        FixedKey{"showed", 0},
    };
}();

/// The fixed key called `name`, or nullptr.
const FixedKey* findFixedKey(std::string_view name);

} // namespace ks
