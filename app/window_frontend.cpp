#include <iostream>

#include "app/frame_pacer.h"
#include "app/frontend.h"
#include "app/gl_backend.h"
#include "app/run.h"
#include "app/stop_signal.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace ks::app {

namespace {

/// Without v-sync (some displays, virtual ones) frames would spin: no more than this many a second.
constexpr float kMaxFrameRate = 240.0f;

} // namespace

int runWindowed(const Options& options) {
    Backends backends;
    std::unique_ptr<Window> window =
        openGlBackend(true, !options.screenshot.empty(), options.settings, backends);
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
    // With --fast the window shows the very frames a headless --fast run computes.
    FramePacer pacer(options.fast, 1.0f / kMaxFrameRate, stop);
    while (run.running()) {
        float delta = pacer.next();
        if (!window->pollEvents(input, typed) || stop.raised())
            break;
        run.frame(delta);
    }
    return run.finish();
}

} // namespace ks::app
