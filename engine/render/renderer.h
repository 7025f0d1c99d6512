#pragma once
// Renderer: the system that draws the world's cameras and the frame's 2D overlay.
#include <memory>
#include <string>

#include "engine/core/system.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"

namespace ks {

/// The loaded scene's sky and ambient light; set by the scene builder, reset when a scene unloads.
struct SceneLighting {
    /// Drawn by cameras that clear to the sky; nullptr clears to the camera's background colour.
    std::shared_ptr<Material> sky;
    /// Light that reaches every lit surface, linear RGB.
    Vec3 ambient{0.35f, 0.37f, 0.42f};
};

class Renderer : public WorldSystem {
public:
    /// The frame's screen-space quads; filled by the UI and GUI passes, drawn and cleared in afterGui.
    Draw2D& overlay() { return overlay_; }
    /// The scene's sky and ambient light.
    SceneLighting& lighting() { return lighting_; }
    /// Drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Writes the last drawn frame to a PNG file; false with `error` set when it cannot.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    /// A copy of the last drawn frame (screen captures); nullptr when nothing is drawn.
    virtual std::shared_ptr<Texture> capture() { return nullptr; }
    /// Whether the overlay is drawn; when not, the UI may skip filling it.
    virtual bool drawsOverlay() const { return true; }

    void sceneUnloaded(World&) override { lighting_ = SceneLighting{}; }

protected:
    Draw2D overlay_;
    SceneLighting lighting_;
};

} // namespace ks
