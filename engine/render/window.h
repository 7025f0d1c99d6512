#pragma once
// Window: the game's window and its OpenGL 3.3 context, and the bridge from window events
// (mouse as touch 0, keyboard, size) to the Input system. Hidden windows serve offscreen drawing.
#include <functional>
#include <memory>
#include <string>

namespace ks {

class Input;

struct WindowOptions {
    /// Client size in screen pixels.
    int width = 1280;
    int height = 720;
    std::string title = "Kickstand";
    /// False: a hidden window, only for its GL context (headless screenshots).
    bool visible = true;
    /// Waits for the display's refresh on each swap.
    bool vsync = true;
};

class Window {
public:
    /// Opens a window with a current GL 3.3 core context; nullptr with `error` set when it cannot
    /// (no display, no GL 3.3).
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Feeds the pending window events to `input` (may be nullptr) and typed text (UTF-8) to `onText`;
    /// false once the window was closed.
    bool pollEvents(Input* input, const std::function<void(std::string)>& onText = {});
    /// Size of the GL drawable, pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    /// Screen density, dots per inch.
    float dpi() const;
    bool visible() const;
    /// Shows the drawn frame.
    void swap();

    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

/// Whether a window can be opened here (a display is reachable); `why` says why not.
bool displayAvailable(std::string& why);

} // namespace ks
