/*
 * Turns an achievement number into a saved counter and a goal, then tests and formats that
 * counter. find() resolves the number within its group, read() loads the counter in its stored
 * type, and met() and progressText() work on that reading. A Reading has just the field for its
 * kind filled and the other left at 0, so it has to be used with the achievement it was read for.
 */
#include "game/menus/achievement_table.h"

#include "engine/core/preferences.h"
#include "game/common/number_format.h"

namespace ks::achievements {

namespace {

using enum ValueKind;
using enum ProgressFormat;

/// Int groups are met at their goal.
constexpr std::array<Goal, 4> atGoal(int a, int b, int c = 0, int d = 0) {
    // The threshold only fills the struct here, since met() compares int counters with the goal. A
    // group of two leaves c and d at 0, and its count keeps find() away from them.
    return {{{a, static_cast<float>(a)},
             {b, static_cast<float>(b)},
             {c, static_cast<float>(c)},
             {d, static_cast<float>(d)}}};
}

// The float thresholds are the game's own: the longest wheelie is met above goal - 1 for its first two
// goals but only above the goal itself for 10000 and 50000; the total distance above goal - 0.01.
constexpr Group kGroups[] = {
    {1,
     "myrecord",
     Float,
     Whole,
     {{{1000, 999.0f}, {5000, 4999.0f}, {10000, 10000.0f}, {50000, 50000.0f}}},
     4},
    {5, "myrecord2", Float, Whole, {{{100, 99.0f}, {200, 199.0f}, {500, 499.0f}, {1000, 999.0f}}}, 4},
    {9, "totalwheelies", Float, OneDecimal, {{{1, 0.99f}, {10, 9.99f}, {100, 99.99f}, {1000, 999.99f}}}, 4},
    {13, "stuntsrecord", Int, Decimal, atGoal(50, 200, 1000, 5000), 4},
    {17, "fliprecord", Int, Decimal, atGoal(5, 20, 100, 500), 4},
    {21, "donutsrecord", Int, Decimal, atGoal(5, 20, 100, 500), 4},
    {25, "looprecord", Int, Decimal, atGoal(5, 20, 100, 500), 4},
    {29, "challengeopened", Int, Decimal, atGoal(10, 50, 100, 200), 4},
    {33, "paidpart", Int, Decimal, atGoal(10, 50, 100, 200), 4},
    {37, "paidmoped", Int, Decimal, atGoal(10, 20), 2},
    {39, "videorecord", Int, Decimal, atGoal(10, 20, 50, 100), 4},
    {43, "lapsrecord", Int, Decimal, atGoal(5, 20, 50, 100), 4},
    {47, "fastest", Int, Decimal, atGoal(100, 200, 300, 400), 4},
    {51, "bowlings", Int, Decimal, atGoal(10, 20, 50, 100), 4},
};

// Whole and OneDecimal take the float and Decimal takes the int, so a table row has to pair Float
// with one of the first two and Int with Decimal; a mismatch would print the unused 0.
std::string valueText(const Achievement& a, Reading value) {
    switch (a.format) {
    case Whole:
        return formatNumber(value.asFloat, "#");
    case OneDecimal:
        return formatNumber(value.asFloat, "#.#");
    case Decimal:
        break;
    }
    return std::to_string(value.asInt);
}

} // namespace

std::span<const Group> groups() {
    return kGroups;
}

std::optional<Achievement> find(int number) {
    for (const Group& g : kGroups) {
        // Number 15 lies in the group that starts at 13, so i is 2 and the goal is 1000. Number 39
        // gives 2 in the group at 37, which has two entries, so the search goes on to the group at
        // 39. The first match wins, so ranges must not overlap.
        int i = number - g.first;
        if (i >= 0 && i < g.count) {
            const Goal& goal = g.goals[static_cast<std::size_t>(i)];
            return Achievement{number, g.key, g.kind, g.format, goal.goal, goal.threshold};
        }
    }
    return std::nullopt;
}

Reading read(const PreferenceStore& prefs, const Achievement& a) {
    std::string key(a.key);
    if (a.kind == Float)
        return {prefs.getFloat(key), 0};
    return {0.0f, prefs.getInt(key)};
}

// The float test is strict and the int test is not: with threshold 999 a reading of 999.5 meets
// the goal of 1000 and exactly 999 does not, while an int counter of 50 meets a goal of 50.
bool met(const Achievement& a, Reading value) {
    if (a.kind == Float)
        return value.asFloat > a.threshold;
    return value.asInt >= a.goal;
}

std::string progressText(const Achievement& a, Reading value) {
    return valueText(a, value) + "/" + std::to_string(a.goal);
}

// Repeats the goal in place of the counter, so a surplus such as 1730 of 1000 does not show.
std::string goalText(const Achievement& a) {
    return std::to_string(a.goal) + "/" + std::to_string(a.goal);
}

} // namespace ks::achievements
