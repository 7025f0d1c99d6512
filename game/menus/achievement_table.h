#pragma once
// The 54 achievements: the saved counter each one reads, its goal, the test that meets it and how its
// progress is written. Fourteen groups; within a group the entries test one key against rising goals.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ks {

class PreferenceStore;

namespace achievements {

inline constexpr int kFirst = 1;
inline constexpr int kLast = 54;

/// How a group's counter is stored.
enum class ValueKind { Float, Int };
/// How the progress text writes the stored value: "#", "#.#" or plain decimal.
enum class ProgressFormat { Whole, OneDecimal, Decimal };

/// One goal of a group: a float counter meets it above `threshold`, an int counter at or above it.
struct Goal {
    int goal;
    float threshold;
};

struct Group {
    int first;
    std::string_view key;
    ValueKind kind;
    ProgressFormat format;
    /// Two or four goals; unused places have goal 0.
    std::array<Goal, 4> goals;
    int count;
};

/// One achievement resolved from its group.
struct Achievement {
    int number;
    std::string_view key;
    ValueKind kind;
    ProgressFormat format;
    int goal;
    float threshold;
};

/// The groups in number order.
std::span<const Group> groups();
/// Achievement `number`; none outside 1 to 54.
std::optional<Achievement> find(int number);

/// The counter as stored; a missing key reads 0.
struct Reading {
    float asFloat = 0.0f;
    int asInt = 0;
};
Reading read(const PreferenceStore& prefs, const Achievement& a);
bool met(const Achievement& a, Reading value);
/// The stored value in the achievement's format, "/" and the goal ("999/1000", "/1000", ".5/1").
std::string progressText(const Achievement& a, Reading value);
/// The goal, "/" and the goal again ("1000/1000").
std::string goalText(const Achievement& a);

} // namespace achievements
} // namespace ks
