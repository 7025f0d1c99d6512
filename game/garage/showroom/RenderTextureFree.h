#pragma once
// Screen captures into new textures.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace ks {

/// A rectangle of screen pixels from the bottom-left corner.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class RenderTextureFree {
public:
    /// The whole last drawn frame.
    static std::shared_ptr<Texture> Capture(World& world);
    /// A texture of (destX + width) x (destY + height) pixels holding the screen pixels of
    /// `captureZone` at (destX, destY); nullptr when nothing is drawn.
    static std::shared_ptr<Texture> Capture(World& world, PixelRect captureZone, int destX, int destY);
};

} // namespace ks
