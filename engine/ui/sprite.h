#pragma once
// Sprite: a region of a texture drawn by UI images, with an optional border that stays unstretched.
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace ks {

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// Region in texture pixels from the bottom-left: x, y, width, height. Zero size: the whole texture.
    Vec4 rect{0, 0, 0, 0};
    /// Border in texture pixels: left, bottom, right, top (sliced images keep it unstretched).
    Vec4 border{0, 0, 0, 0};

    /// A sprite over a whole texture.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<const Texture> texture, std::string name = {});
    /// The region actually used: `rect` cut to the texture (the whole texture when empty or outside).
    Vec4 usedRect() const;
    /// True when `rect` lies inside the texture (or is the whole texture).
    bool insideTexture() const;
    /// Texture coordinates of a point of the region given as fractions (0..1) of it.
    Vec2 uvAt(Vec2 fraction) const;
};

} // namespace ks
