#pragma once
// The frame deltas a front end feeds the run: exactly 1/60 s back to back with --fast, so a windowed run
// gives the same frames as a headless one; otherwise the real time since the last frame, after waiting
// out the rest of the shortest frame the front end allows.
#include <chrono>

namespace ks::app {

class StopSignal;

class FramePacer {
public:
    /// `shortest`: the least real time a frame takes without --fast, seconds.
    FramePacer(bool fast, float shortest, StopSignal& stop);

    /// The next frame's delta, seconds; the first frame gets 1/60 s at once.
    float next();

    static constexpr float kFastFrame = 1.0f / 60.0f;

private:
    bool fast_;
    float shortest_;
    StopSignal& stop_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

} // namespace ks::app
