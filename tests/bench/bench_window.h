// The shown window of the benchmarks that draw, and their skip when there is no display.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/window.h"

namespace ks::bench {

/// A shown 1280 x 720 window without v-sync, or null once the benchmark is marked skipped with the reason.
inline std::unique_ptr<Window> openWindowOrSkip(benchmark::State& state, const char* title) {
    std::string why;
    std::unique_ptr<Window> window;
    if (displayAvailable(why))
        window = Window::open({1280, 720, title, true, false}, why);
    if (!window) {
        std::string message = "needs a display, e.g. xvfb-run -a: " + why;
        state.SkipWithError(message.c_str());
    }
    return window;
}

} // namespace ks::bench
