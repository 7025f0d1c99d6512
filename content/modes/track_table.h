#pragma once
// The tracks the ride menu's track buttons choose: their numbers ("maa"), captions, prices and what
// each one rides. Track 0 is the free track, never for sale.
#include <array>

#include "content/modes/mode_courses.h"

namespace ks::content {

struct TrackEntry {
    int maanumero;
    const char* caption;
    int prize;
    ModeCourse course;
};

inline constexpr std::array<TrackEntry, 3> kTracks{{
    {0, "Town", 0, ModeCourse::DailyEvent},
    {1, "Time attack", 10000, ModeCourse::TimeAttack},
    {2, "Wheelie challenge", 15000, ModeCourse::WheelieChallenge},
}};

} // namespace ks::content
