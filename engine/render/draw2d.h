#pragma once
// Draw2D: the screen-space quads of one frame (UI, immediate-mode labels), in pixels from the
// bottom-left corner, drawn by the renderer after the 3D scene in the order they were added.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace ks {

struct Quad2D {
    /// Corners in screen pixels, bottom-left origin, before rotation.
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    /// Texture coordinates of the corners (0..1, bottom-left origin).
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    /// Multiplies the texture colour.
    Vec4 colour{1, 1, 1, 1};
    /// nullptr draws plain `colour`. The texture must live until the frame is drawn.
    std::shared_ptr<const Texture> texture;
    /// Rotation in degrees about `pivot` (screen pixels), counter-clockwise.
    float rotation = 0.0f;
    Vec2 pivot{0, 0};
    /// Texture pixels carry coverage in alpha only (font atlases): colour takes the rgb.
    bool alphaMask = false;
};

class Draw2D {
public:
    void add(Quad2D q) { quads_.push_back(std::move(q)); }
    const std::vector<Quad2D>& quads() const { return quads_; }
    void clear() { quads_.clear(); }

private:
    std::vector<Quad2D> quads_;
};

} // namespace ks
