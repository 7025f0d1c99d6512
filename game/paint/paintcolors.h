#pragma once
// The palette painter's colour materials on "paintcolors": eleven palette colours and the bike-6
// body's fixed slots.
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace ks {

class paintcolors : public Component {
public:
    KS_COMPONENT(paintcolors)

    static constexpr int kColours = 11;

    /// `rimcolor1` to `rimcolor11` in cells 0 to 10: the palette, used for every surface.
    std::array<std::shared_ptr<Material>, kColours> rimcolor;
    /// Held for the scene; nothing reads them.
    std::shared_ptr<Material> tire;
    std::shared_ptr<Material> disk;
    /// First slot of the bike-6 body meshes, and the middle slot of those other than "Steer".
    std::shared_ptr<Material> reff;
    std::shared_ptr<Material> defaultmusta;

    /// Palette colour `n` (1 to 11), or null.
    std::shared_ptr<Material> colour(int n) const;
};

} // namespace ks
