#include <chrono>
#include <iostream>
#include <thread>

#include "app/frontend.h"
#include "app/gl_backend.h"
#include "app/run.h"
#include "app/stop_signal.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace ks::app {

namespace {

using Clock = std::chrono::steady_clock;

/// Without v-sync (some displays, virtual ones) frames would spin: no more than this many a second.
constexpr float kMaxFrameRate = 240.0f;

/// Real seconds since `last`, waiting first so a frame takes at least 1 / kMaxFrameRate.
float nextDelta(Clock::time_point& last) {
    auto due = last + std::chrono::duration_cast<Clock::duration>(
                          std::chrono::duration<float>(1.0f / kMaxFrameRate));
    if (Clock::now() < due)
        std::this_thread::sleep_until(due);
    Clock::time_point now = Clock::now();
    float delta = std::chrono::duration<float>(now - last).count();
    last = now;
    return delta;
}

} // namespace

int runWindowed(const Options& options) {
    Backends backends;
    std::unique_ptr<Window> window = openGlBackend(true, !options.screenshot.empty(), backends);
    if (!window) {
        std::cerr << "kickstand: no window can be opened here; running headless instead (stop with Ctrl+C)\n";
        return runHeadless(options);
    }
    StopSignal stop;
    Run run(options, std::cout, std::cerr);
    if (int code = run.start(std::move(backends)))
        return code;
    Input* input = run.world().system<Input>();
    UiSystem* ui = run.world().system<UiSystem>();
    auto typed = [ui](std::string text) {
        if (ui)
            ui->feedText(std::move(text));
    };
    Clock::time_point last = Clock::now();
    float delta = 1.0f / 60.0f;
    while (run.running()) {
        if (!window->pollEvents(input, typed) || stop.raised())
            break;
        run.frame(delta);
        delta = nextDelta(last);
    }
    return run.finish();
}

} // namespace ks::app
