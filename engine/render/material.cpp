/*
 * Builds materials, all through create(), so what a factory does not set keeps the defaults
 * declared in the class.
 */
#include "engine/render/material.h"

namespace ks {

std::shared_ptr<Material> Material::create(std::string name, Vec4 colour, std::shared_ptr<Texture> texture) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->colour = colour;
    m->texture = std::move(texture);
    return m;
}

// The zenith has no field of its own: it is stored in `colour`.
std::shared_ptr<Material> Material::skyGradient(std::string name, Vec4 zenith, Vec4 horizon, Vec4 ground) {
    auto m = create(std::move(name), zenith);
    m->shading = Shading::Sky;
    m->horizonColour = horizon;
    m->groundColour = ground;
    return m;
}

std::shared_ptr<Material> Material::skyTexture(std::string name, std::shared_ptr<Texture> texture) {
    auto m = create(std::move(name), Vec4(1, 1, 1, 1), std::move(texture));
    m->shading = Shading::Sky;
    return m;
}

// The texture pointer is shared with the original, not duplicated. Copying is by hand, so a field
// added to Material must be added here too.
std::shared_ptr<Material> Material::clone(std::string newName) const {
    auto m = create(std::move(newName), colour, texture);
    m->shading = shading;
    m->blend = blend;
    m->horizonColour = horizonColour;
    m->groundColour = groundColour;
    return m;
}

} // namespace ks
