#pragma once
// The drawing back end of a run: a window (shown, or hidden for offscreen screenshots) and its GL renderer.
#include <memory>

#include "app/systems.h"
#include "engine/render/window.h"

namespace ks::app {

/// Opens a window of the default size and puts its GL renderer into `backends`. nullptr (with the reason
/// logged) when no window can be opened; `backends` is then left as it was. The window must outlive the run.
std::unique_ptr<Window> openGlBackend(bool visible, Backends& backends);

} // namespace ks::app
