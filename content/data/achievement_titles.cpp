/*
 * Turns a counter key and a goal into a title by putting the formatted number between two pieces
 * of wording. Keys must match exactly: `myrecord` and `myrecord2` are different rows. The pieces
 * carry their own spaces, since nothing is added when they are joined.
 */
#include "content/data/achievement_titles.h"

#include "engine/core/log.h"
#include "game/common/coin_format.h"

namespace ks::content {

namespace {

struct Wording {
    std::string_view key;
    std::string_view before;
    std::string_view after;
};

constexpr Wording kWordings[] = {
    {"myrecord", "Wheelie ", " m in one go"},
    {"myrecord2", "Second wheelie record ", " m"},
    {"totalwheelies", "Wheelie ", " km in all"},
    {"stuntsrecord", "Land ", " stunts"},
    {"fliprecord", "Land ", " flips"},
    {"donutsrecord", "Spin ", " donuts"},
    {"looprecord", "Ride ", " loops"},
    {"challengeopened", "Open ", " challenges"},
    {"paidpart", "Buy ", " upgrade levels"},
    {"paidmoped", "Buy ", " bikes"},
    {"videorecord", "Watch ", " videos to the end"},
    {"lapsrecord", "Ride ", " laps"},
    {"fastest", "Wheelie at ", " km/h"},
    {"bowlings", "Knock down ", " bowling pins"},
};

} // namespace

std::string achievementTitle(std::string_view key, int goal) {
    for (const Wording& w : kWordings)
        if (w.key == key)
            return std::string(w.before) + formatCoins(goal, ZeroForm::Digit) + std::string(w.after);
    // An unknown key still gives a title, the bare number, so the list has something to show.
    log::warn("achievements: no title for the counter '{}'", key);
    return formatCoins(goal, ZeroForm::Digit);
}

} // namespace ks::content
