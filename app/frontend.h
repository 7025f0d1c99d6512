#pragma once
// The two front ends: each builds a Run with its own back ends and drives its frames; the exit code.
#include "app/options.h"

namespace ks::app {

/// No window and no audio device; frames in real time, or back to back with --fast.
int runHeadless(const Options& options);
/// The game in a window, the mouse as touch.
int runWindowed(const Options& options);

} // namespace ks::app
