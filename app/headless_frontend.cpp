#include <chrono>
#include <iostream>

#include "app/frontend.h"
#include "app/gl_backend.h"
#include "app/run.h"
#include "app/stop_signal.h"

namespace ks::app {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Hands out frame deltas: exactly 1/60 s with --fast, else the real time since the last frame, waiting
// out the rest of 1/60 s first. The first frame runs at once.
class FramePacer {
public:
    FramePacer(bool fast, StopSignal& stop) : fast_(fast), stop_(stop) {}

    float next() {
        using Clock = std::chrono::steady_clock;
        if (fast_)
            return kFrame;
        Clock::time_point now = Clock::now();
        if (!started_) {
            started_ = true;
            last_ = now;
            return kFrame;
        }
        auto due = last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFrame));
        if (now < due) {
            stop_.sleepFor(due - now);
            now = Clock::now();
        }
        float delta = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return delta;
    }

private:
    bool fast_;
    StopSignal& stop_;
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

} // namespace

int runHeadless(const Options& options) {
    StopSignal stop;
    // --screenshot draws offscreen, through the same GL path as the window.
    Backends backends;
    std::unique_ptr<Window> offscreen =
        options.screenshot.empty() ? nullptr : openGlBackend(false, true, backends);
    Run run(options, std::cout, std::cerr);
    if (int code = run.start(std::move(backends)))
        return code;
    FramePacer pacer(options.fast, stop);
    while (run.running()) {
        float delta = pacer.next();
        if (stop.raised())
            break;
        run.frame(delta);
    }
    return run.finish();
}

} // namespace ks::app
