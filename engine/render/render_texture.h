#pragma once
// RenderTexture: a picture a camera draws into, shown elsewhere (a raw image) through its texture.
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace ks {

class RenderTexture {
public:
    /// A render texture of `width` x `height` pixels; sizes below 1 become 1 (with a log line).
    static std::shared_ptr<RenderTexture> create(int width, int height, std::string name = "RenderTexture");

    int width() const { return texture_->width; }
    int height() const { return texture_->height; }
    /// The colour as a texture for quads and materials: gpuOnly, filled by the renderer each frame
    /// the camera draws. Lives as long as the render texture.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Changes the size; the GPU copy follows on the next draw.
    void resize(int width, int height);

    explicit RenderTexture(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace ks
