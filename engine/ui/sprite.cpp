/*
 * Turns a pixel region of a texture into texture coordinates. insideTexture is the strict test of
 * the region as given, while usedRect repairs it and uvAt builds on the repaired one.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

namespace ks {

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<const Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = std::move(texture);
    return s;
}

bool Sprite::insideTexture() const {
    if (!texture)
        return false;
    if (rect.z == 0.0f && rect.w == 0.0f)
        return true;
    auto w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    return rect.x >= 0.0f && rect.y >= 0.0f && rect.z > 0.0f && rect.w > 0.0f && rect.x + rect.z <= w &&
           rect.y + rect.w <= h;
}

Vec4 Sprite::usedRect() const {
    // This unit region makes uvAt return the fraction unchanged.
    if (!texture)
        return {0, 0, 1, 1};
    // At least 1, matching uvAt, which divides by these sizes.
    auto w = static_cast<float>(std::max(texture->width, 1)),
         h = static_cast<float>(std::max(texture->height, 1));
    // Both edges are clamped, not the size: x 48 and width 32 in a texture 64 wide leave a width
    // of 16.
    float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    float x1 = std::clamp(rect.x + rect.z, 0.0f, w), y1 = std::clamp(rect.y + rect.w, 0.0f, h);
    if (x1 <= x0 || y1 <= y0)
        return {0, 0, w, h};
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Sprite::uvAt(Vec2 fraction) const {
    Vec4 r = usedRect();
    float w = texture ? static_cast<float>(std::max(texture->width, 1)) : 1.0f;
    float h = texture ? static_cast<float>(std::max(texture->height, 1)) : 1.0f;
    return {(r.x + fraction.x * r.z) / w, (r.y + fraction.y * r.w) / h};
}

} // namespace ks
