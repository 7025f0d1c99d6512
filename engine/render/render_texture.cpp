/*
 * Creates and resizes textures that are marked gpuOnly, keeping both sides at least one pixel
 * long.
 */
#include "engine/render/render_texture.h"

#include "engine/core/log.h"

namespace ks {
namespace {

int usableSize(int size, const std::string& name) {
    if (size >= 1)
        return size;
    log::warn("render texture '{}': size {} is not drawable, using 1", name, size);
    return 1;
}

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, std::string name) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->gpuOnly = true;
    auto r = std::make_shared<RenderTexture>(std::move(t));
    // The size is set through resize, so creation gets the same clamping and version step.
    r->resize(width, height);
    return r;
}

void RenderTexture::resize(int width, int height) {
    texture_->width = usableSize(width, texture_->name);
    texture_->height = usableSize(height, texture_->name);
    // Raised on each call, even when the size stays the same.
    ++texture_->version;
}

} // namespace ks
