#include "content/modes/mode_courses.h"

#include "content/modes/timeattack/time_attack_track.h"
#include "content/modes/track_table.h"
#include "game/common/ranges.h"

namespace ks::content {

ModeCourse modeCourseOf(std::optional<int> maa, int playerisin) {
    if (playerisin > 0 || !maa)
        return ModeCourse::None;
    for (const TrackEntry& t : kTracks)
        if (t.maanumero == *maa)
            return t.course;
    if (*maa <= 0)
        return ModeCourse::DailyEvent;
    return ModeCourse::None;
}

void addModeCourse(World& world) {
    PreferenceStore& prefs = world.prefs();
    std::optional<int> maa;
    if (prefs.hasKey("maa"))
        maa = prefs.getInt("maa");
    switch (modeCourseOf(maa, prefs.getInt("playerisin"))) {
    case ModeCourse::TimeAttack:
        addTimeAttackTrack(world);
        break;
    default:
        break;
    }
}

void registerModeTemplates(World& world) {
    registerTimeAttackTemplates(world);
}

} // namespace ks::content
