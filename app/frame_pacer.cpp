/*
 * Gives out frame deltas, either a constant or the steady-clock time between calls, sleeping first
 * when a call comes early.
 */
#include "app/frame_pacer.h"

#include "app/stop_signal.h"

namespace ks::app {

FramePacer::FramePacer(bool fast, float shortest, StopSignal& stop)
    : fast_(fast), shortest_(shortest), stop_(stop) {}

float FramePacer::next() {
    using Clock = std::chrono::steady_clock;
    if (fast_)
        return kFastFrame;
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return kFastFrame;
    }
    auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(shortest_));
    if (now < due) {
        stop_.sleepFor(due - now);
        // Read again because a sleep rarely lasts exactly as asked; the delta must be the time
        // that really passed.
        now = Clock::now();
    }
    float delta = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return delta;
}

} // namespace ks::app
