/*
 * Opens the window first and builds the renderer on it, so `backends` is touched only once a
 * window exists; the caller owns the window.
 */
#include "app/gl_backend.h"

#include "engine/core/log.h"
#include "engine/render/gl_renderer.h"

namespace ks::app {

std::unique_ptr<Window> openGlBackend(bool visible, bool keepFrames, const Settings& settings,
                                      Backends& backends) {
    WindowOptions options;
    options.width = settings.windowWidth;
    options.height = settings.windowHeight;
    options.visible = visible;
    std::string error;
    std::unique_ptr<Window> window;
    // Opening is tried only when there is a display; either way a failure ends in the one log line
    // below.
    if (displayAvailable(error))
        window = Window::open(options, error);
    if (!window) {
        log::error("{}", error);
        return nullptr;
    }
    // Offscreen frames keep the requested size; a shown window's frames follow its size.
    int width = visible ? 0 : options.width, height = visible ? 0 : options.height;
    auto renderer = std::make_unique<GlRenderer>(*window, width, height);
    renderer->setKeepFrames(keepFrames);
    backends.renderer = std::move(renderer);
    return window;
}

} // namespace ks::app
