#pragma once
// The renderer's null twin: headless runs draw nothing and only clear the overlay.
#include <string>

#include "engine/render/renderer.h"

namespace ks {

/// Draws nothing: headless runs without --screenshot.
class NullRenderer : public Renderer {
public:
    NullRenderer(int width = 1280, int height = 720) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool screenshot(const std::string&, std::string& error) override {
        error = "nothing is drawn in a headless run without --screenshot";
        return false;
    }
    bool drawsOverlay() const override { return false; }
    void afterGui(World&) override { overlay_.clear(); }

private:
    int width_, height_;
};

} // namespace ks
