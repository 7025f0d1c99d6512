/*
 * Maps the saved mode number to one ModeCourse and builds that course into the world. The choice
 * is kept apart from the building: modeCourseOf touches no world, and addModeCourse reads the
 * preferences and dispatches on its answer.
 */
#include "content/modes/mode_courses.h"

#include "content/modes/challenge/challenge_courses.h"
#include "content/modes/levels/level_courses.h"
#include "content/modes/timeattack/time_attack_track.h"
#include "content/modes/track_table.h"
#include "game/common/ranges.h"

namespace ks::content {

namespace {

struct ModeRange {
    int first, last;
};

/// The mode numbers each level picker reads back as its own; a ladder opponent's number in them rides
/// that level.
constexpr ModeRange kLavaModes{100, 299};
// Starts at 301, so 300 belongs to neither of the two ranges.
constexpr ModeRange kDriftModes{301, 399};

} // namespace

ModeCourse modeCourseOf(std::optional<int> maa, int playerisin) {
    if (playerisin > 0 || !maa)
        return ModeCourse::None;
    // The table goes first because its numbers overlap the tests below: 0 and 1 to 3 take their
    // course from here.
    for (const TrackEntry& t : kTracks)
        if (t.maanumero == *maa)
            return t.course;
    // Only negative numbers get this far, as 0 has matched in the table.
    if (*maa <= 0)
        return ModeCourse::DailyEvent;
    if (*maa >= kLavaModes.first && *maa <= kLavaModes.last)
        return ModeCourse::LavaLevel;
    if (*maa >= kDriftModes.first && *maa <= kDriftModes.last)
        return ModeCourse::DriftLevel;
    if (*maa >= 1 && *maa <= kLadderCount)
        return ModeCourse::TimedChallenge;
    return ModeCourse::None;
}

void addModeCourse(World& world) {
    PreferenceStore& prefs = world.prefs();
    std::optional<int> maa;
    // A missing key stays empty rather than becoming 0, which would select the daily event.
    if (prefs.hasKey("maa"))
        maa = prefs.getInt("maa");
    switch (modeCourseOf(maa, prefs.getInt("playerisin"))) {
    case ModeCourse::None:
        break;
    case ModeCourse::DailyEvent:
        addDailyEvent(world);
        break;
    case ModeCourse::TimeAttack:
        addTimeAttackTrack(world);
        break;
    case ModeCourse::WheelieChallenge:
        addWheelieChallenge(world);
        break;
    case ModeCourse::LavaLevel:
        // Here maa holds a value, since an empty one gives None.
        addLavaLevel(world, *maa);
        break;
    case ModeCourse::DriftLevel:
        addDriftLevel(world, *maa);
        break;
    case ModeCourse::TimedChallenge:
        addTimedChallenge(world);
        break;
    }
}

void registerModeTemplates(World& world) {
    registerTimeAttackTemplates(world);
}

} // namespace ks::content
