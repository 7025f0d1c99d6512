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

inline constexpr std::array<TrackEntry, 4> kTracks{{
    {0, "Town", 0, ModeCourse::DailyEvent},
    {1, "Time attack", 10000, ModeCourse::TimeAttack},
    {2, "Wheelie challenge", 15000, ModeCourse::WheelieChallenge},
    {3, "Sprint", 20000, ModeCourse::TimedChallenge},
}};

} // namespace ks::content
