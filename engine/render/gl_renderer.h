#pragma once
// GlRenderer: draws the world's cameras with OpenGL 3.3, then the 2D overlay. Into a shown window's own
// framebuffer; or into a frame buffer of its own, copied to the window, when the window is hidden or the
// finished frames are to be read back (screenshots).
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace ks {

class Window;

/// What the last frame cost and drew.
struct RenderStats {
    /// CPU time the drawing thread spent in the frame's 3D and overlay passes (gathering, culling, sorting,
    /// uniform and buffer updates, draw submission), seconds. Waiting for the GPU, the GPU's own work (a
    /// software rasteriser's threads) and the swap are not in it.
    float cpuSeconds = 0.0f;
    /// Of the frame's time, gathering, culling and sorting (wall clock), seconds.
    float cullSortSeconds = 0.0f;
    int drawCalls = 0;
    /// Meshes and textures sent to the GPU (new or changed).
    int uploads = 0;
    /// Screen-space quads of the overlay.
    int overlayQuads = 0;
    int culled = 0;
    int cameras = 0;
};

class GlRenderer : public Renderer {
public:
    /// Draws with `window`'s GL context (current on this thread); frames are `width` x `height` pixels,
    /// or follow the window's drawable size when either is 0. The window must outlive the renderer.
    explicit GlRenderer(Window& window, int width = 0, int height = 0);
    ~GlRenderer() override;

    int width() const override;
    int height() const override;
    bool screenshot(const std::string& path, std::string& error) override;
    std::shared_ptr<Texture> capture() override;
    void render(World& world) override;
    void afterGui(World& world) override;

    /// The last frame (after the overlay) as RGBA pixels, rows from the bottom up. A frame drawn straight
    /// into the window is not kept: the picture is then empty (0 x 0; capture() gives nullptr and
    /// screenshot() fails), and the frames after it are kept.
    Texture readFrame();
    /// True: every frame is drawn into the renderer's own buffer and copied to a shown window, so it can be
    /// read back (a run that ends with a screenshot). False (the start): a shown window of the frames'
    /// size takes them straight, without the copy. Hidden windows always keep them.
    void setKeepFrames(bool on);
    const RenderStats& stats() const;
    /// False: every step of a frame runs except the draw calls themselves, so the frame's CPU time is our
    /// own work without the GPU's (a software rasteriser shades vertices on the drawing thread).
    void setSubmitDraws(bool on);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace ks
