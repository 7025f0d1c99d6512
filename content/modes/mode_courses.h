#pragma once
// The course of the ride's mode, chosen by the saved mode number "maa" when the ride scene is built:
// the daily event, a coin track (time attack, the wheelie challenge), a lava or drift level, or the
// timed challenge of a ladder opponent. A league heat, free ride and a save that never chose a mode
// ride the plain course.
#include <optional>

#include "engine/core/world.h"

namespace ks::content {

/// What a ride of mode number `maa` holds; a league heat (`playerisin` above 0) holds none.
enum class ModeCourse {
    None,
    DailyEvent,
    TimeAttack,
    WheelieChallenge,
    LavaLevel,
    DriftLevel,
    TimedChallenge
};
ModeCourse modeCourseOf(std::optional<int> maa, int playerisin);

/// Adds the course of the saved mode number.
void addModeCourse(World& world);
/// Registers the templates the mode courses load by name.
void registerModeTemplates(World& world);

} // namespace ks::content
