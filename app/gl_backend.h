#pragma once
// The drawing back end of a run: a window (shown, or hidden for offscreen screenshots) and its GL renderer.
#include <memory>

#include "app/settings.h"
#include "app/systems.h"
#include "engine/render/window.h"

namespace ks::app {

/// Opens a window of the size in `settings` and puts its GL renderer into `backends`; with `keepFrames` the
/// renderer keeps each finished frame for a screenshot. nullptr (with the reason logged) when no window can
/// be opened; `backends` is then left as it was. The window must outlive the run.
std::unique_ptr<Window> openGlBackend(bool visible, bool keepFrames, const Settings& settings,
                                      Backends& backends);

} // namespace ks::app
