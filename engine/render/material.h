#pragma once
// Material: how a surface looks (colour, texture, shading, blending). Materials are shared assets
// that live for the whole run: every renderer holding one sees a change to it, in every scene.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace ks {

/// How a material is shaded.
enum class Shading {
    /// Lit by the scene's lights, with shadows.
    Lit,
    /// Colour times texture, no lighting.
    Unlit,
    /// A sky: a vertical gradient (ground, horizon, `colour` at the zenith), or `texture` around the view.
    Sky,
};

/// How a material's colour mixes with what is behind it.
enum class Blend { Opaque, Alpha, Additive };

class Material {
public:
    /// A new shared material.
    static std::shared_ptr<Material> create(std::string name, Vec4 colour = Vec4(1, 1, 1, 1),
                                            std::shared_ptr<Texture> texture = nullptr);
    /// A gradient sky: `zenith` overhead, `horizon` at eye level, `ground` below.
    static std::shared_ptr<Material> skyGradient(std::string name, Vec4 zenith, Vec4 horizon, Vec4 ground);
    /// A sky of a texture wrapped around the view (u around, v from straight down to straight up).
    static std::shared_ptr<Material> skyTexture(std::string name, std::shared_ptr<Texture> texture);

    Material() = default;
    /// Copies happen only on purpose, through clone().
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;
    /// An independent copy under a new name.
    std::shared_ptr<Material> clone(std::string newName) const;

    std::string name;
    /// Multiplies the texture; the zenith colour of a gradient sky.
    Vec4 colour{1, 1, 1, 1};
    /// nullptr draws plain colour.
    std::shared_ptr<Texture> texture;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// Gradient sky colours.
    Vec4 horizonColour{0.8f, 0.85f, 0.9f, 1.0f};
    Vec4 groundColour{0.35f, 0.33f, 0.3f, 1.0f};

    /// Drawn after the opaque pass, back to front.
    bool transparent() const { return blend != Blend::Opaque; }
};

} // namespace ks
