#include <iostream>

#include "app/frame_pacer.h"
#include "app/frontend.h"
#include "app/gl_backend.h"
#include "app/run.h"
#include "app/stop_signal.h"

namespace ks::app {

namespace {

/// Without --fast a headless run keeps to real time, one frame each 1/60 s.
constexpr float kRealFrame = 1.0f / 60.0f;

} // namespace

int runHeadless(const Options& options) {
    StopSignal stop;
    // --screenshot draws offscreen, through the same GL path as the window.
    Backends backends;
    std::unique_ptr<Window> offscreen =
        options.screenshot.empty() ? nullptr : openGlBackend(false, true, options.settings, backends);
    Run run(options, std::cout, std::cerr);
    if (int code = run.start(std::move(backends)))
        return code;
    FramePacer pacer(options.fast, kRealFrame, stop);
    while (run.running()) {
        float delta = pacer.next();
        if (stop.raised())
            break;
        run.frame(delta);
    }
    return run.finish();
}

} // namespace ks::app
