/*
 * Opens an SDL window with a current OpenGL context and turns SDL's event queue into calls on
 * Input. Calls to SDL go through a table of function pointers, filled by loadSdl when startVideo
 * first needs it, so sdl() may be used only after that succeeded. A successful startVideo takes
 * one reference on SDL's video subsystem; Window::Impl holds it for the life of a window, while
 * displayAvailable gives it back at once. After open, the owner calls pollEvents for input and
 * swap for each drawn frame, on the thread that holds the context.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

#include "engine/core/dynamic_library.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/untracked_allocations.h"

namespace ks {

namespace {

// The SDL functions the window uses. SDL is loaded when video first starts, not with the program: a
// headless run never loads it, nor the display and sound libraries it pulls in.
// clang-format off
#define KS_SDL_FUNCTIONS(X) \
    X(SDL_CreateWindow) \
    X(SDL_DestroyWindow) \
    X(SDL_GL_CreateContext) \
    X(SDL_GL_DeleteContext) \
    X(SDL_GL_GetDrawableSize) \
    X(SDL_GL_MakeCurrent) \
    X(SDL_GL_SetAttribute) \
    X(SDL_GL_SetSwapInterval) \
    X(SDL_GL_SwapWindow) \
    X(SDL_GetDisplayDPI) \
    X(SDL_GetError) \
    X(SDL_GetKeyName) \
    X(SDL_GetWindowDisplayIndex) \
    X(SDL_GetWindowSize) \
    X(SDL_InitSubSystem) \
    X(SDL_PollEvent) \
    X(SDL_QuitSubSystem)
// clang-format on

struct Sdl {
// Each member has the name of the SDL function it points to; the leading :: makes decltype look at
// the global declaration and not at the member.
#define KS_SDL_POINTER(f) decltype(&::f) f = nullptr;
    KS_SDL_FUNCTIONS(KS_SDL_POINTER)
#undef KS_SDL_POINTER
};

/// SDL's functions once loaded: nullptr with `error` set when the library or one of them is missing.
const Sdl* loadSdl(std::string& error) {
    // The list expands to bind(...) && bind(...) && true, so binding stops at the first function
    // that fails and `failure` is left describing that one.
    auto bind = [](const DynamicLibrary& library, Sdl& api, std::string& failure) {
#define KS_SDL_BIND(f) library.bind(#f, api.f, failure)&&
        return KS_SDL_FUNCTIONS(KS_SDL_BIND) true;
#undef KS_SDL_BIND
    };
    return loadApi<Sdl>({"libSDL2-2.0.so.0", "libSDL2.so"}, "SDL", bind, error);
}

/// SDL, already loaded: every window exists after video started.
const Sdl& sdl() {
    // The result is dereferenced unchecked, hence the rule that loadSdl must have succeeded
    // earlier.
    std::string unused;
    return *loadSdl(unused);
}

} // namespace

// Owns the window, the context and one reference on the video subsystem. It must be created only
// after startVideo returned true, because the destructor gives that reference back whether or not
// a window was made.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool visible = true;
    bool closed = false;
    // -1 can't equal a drawable size, which is at least 1, so the first poll with an Input reports
    // the screen.
    int reportedWidth = -1;
    int reportedHeight = -1;

    // Runs in reverse order of creation: the context needs its window, and both need video. The
    // null checks cover an open that failed halfway.
    ~Impl() {
        if (context)
            sdl().SDL_GL_DeleteContext(context);
        if (window)
            sdl().SDL_DestroyWindow(window);
        sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// SDL counts subsystem starts, so each true result must be matched by one SDL_QuitSubSystem. After
// false there is nothing to undo.
bool startVideo(std::string& error) {
    KS_UNTRACKED_LIBRARY_ALLOCATIONS;
    if (!loadSdl(error))
        return false;
    if (sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    error = std::string("no display to open a window on: ") + sdl().SDL_GetError();
    return false;
}

// SDL reads these attributes when it creates the window and context, so they have to be set before
// SDL_CreateWindow.
void requestCoreContext() {
    sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// A mouse position in window points as drawable pixels from the bottom-left corner.
Vec2 touchPosition(SDL_Window* window, int x, int y) {
    // With an 800 x 600 window on a 1600 x 1200 drawable the scale is 2: a click at (100, 0), the
    // top row, becomes (200, 1198), and y = 599, the bottom row, becomes 0.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    sdl().SDL_GetWindowSize(window, &ww, &wh);
    sdl().SDL_GL_GetDrawableSize(window, &dw, &dh);
    float sx = static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1);
    float sy = static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1);
    return Vec2(static_cast<float>(x) * sx, static_cast<float>(wh - 1 - y) * sy);
}

// Drops auto-repeat, so a held key gives a single keyDown. The lookup uses the key's name in the
// current layout, and keys without a match are ignored.
void feedKey(Input& input, const SDL_KeyboardEvent& e) {
    if (e.repeat)
        return;
    auto key = keyFromName(sdl().SDL_GetKeyName(e.keysym.sym));
    if (!key)
        return;
    if (e.type == SDL_KEYDOWN)
        input.keyDown(*key);
    else
        input.keyUp(*key);
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    if (!startVideo(error))
        return nullptr;
    KS_UNTRACKED_LIBRARY_ALLOCATIONS;
    // Takes over the video reference before the next step can fail, so the early returns below
    // clean up through ~Impl.
    auto impl = std::make_unique<Impl>();
    impl->visible = options.visible;
    requestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    int width = options.width > 0 ? options.width : 1280;
    int height = options.height > 0 ? options.height : 720;
    impl->window = sdl().SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + sdl().SDL_GetError();
        return nullptr;
    }
    impl->context = sdl().SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + sdl().SDL_GetError();
        return nullptr;
    }
    // The context must be current first: both the swap interval and glGetString act on the current
    // context.
    sdl().SDL_GL_MakeCurrent(impl->window, impl->context);
    // Missing v-sync isn't fatal, and a failure is only worth a message when v-sync was asked for.
    if (sdl().SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        log::info("window: v-sync is not available here");
    log::info("window: {} x {}, {}", width, height, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::make_unique<Window>(std::move(impl));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() = default;

// `closed` is never reset, so after a close request each later call returns false too. The window
// itself stays open until this object is destroyed.
bool Window::pollEvents(Input* input, const std::function<void(std::string)>& onText) {
    SDL_Event e;
    while (sdl().SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            impl_->closed = true;
        if (e.type == SDL_TEXTINPUT && onText)
            onText(e.text.text);
        // The queue is drained even without an Input, so closing and typed text still work.
        if (!input)
            continue;
        switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                input->pointerDown(0, touchPosition(impl_->window, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A mouse moving with no button held has no counterpart in touch, so only drags with
            // the left button pass.
            if (e.motion.state & SDL_BUTTON_LMASK)
                input->pointerMove(0, touchPosition(impl_->window, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input->pointerUp(0);
            break;
        case SDL_MOUSEWHEEL:
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives
            // `input` the same direction on either setting.
            input->wheel(
                static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            feedKey(*input, e.key);
            break;
        default:
            break;
        }
    }
    // Compares sizes instead of waiting for a resize event, which also covers the first call. The
    // stored size changes only when an Input was there to receive it.
    if (input && (drawableWidth() != impl_->reportedWidth || drawableHeight() != impl_->reportedHeight)) {
        impl_->reportedWidth = drawableWidth();
        impl_->reportedHeight = drawableHeight();
        input->setScreen(impl_->reportedWidth, impl_->reportedHeight, dpi());
    }
    return !impl_->closed;
}

// Never below 1, so callers can divide by it for an aspect ratio even when SDL reports 0.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    sdl().SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w > 0 ? w : 1;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    sdl().SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h > 0 ? h : 1;
}

// Falls back to 96 when the display is unknown, the query fails or the density comes back as zero.
float Window::dpi() const {
    float ddpi = 0.0f;
    int display = sdl().SDL_GetWindowDisplayIndex(impl_->window);
    if (display >= 0 && sdl().SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
        return ddpi;
    return 96.0f;
}

bool Window::visible() const {
    return impl_->visible;
}

void Window::swap() {
    sdl().SDL_GL_SwapWindow(impl_->window);
}

// The environment is checked first so that a headless run ends here without loading SDL. An empty
// variable counts as unset.
bool displayAvailable(std::string& why) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        why = "no display (DISPLAY is not set)";
        return false;
    }
    // A variable may name a display that can't be reached, so video is really started, then
    // released.
    if (!startVideo(why))
        return false;
    sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

} // namespace ks
