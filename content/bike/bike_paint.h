#pragma once
// The shared materials of the ride bikes. Every bike model draws its painted surfaces with these five,
// so the garage's colours reach whichever model is loaded by tinting them; the bike spawner holds the
// same five and the special paints. The rest are the models' unpainted materials.
#include <array>
#include <memory>

#include "content/data/surface.h"
#include "engine/render/material.h"
#include "game/common/ranges.h"

namespace ks::content {

struct BikePaint {
    /// The five shared surfaces that the garage's colour sliders tint.
    std::shared_ptr<Material> chassis;
    std::shared_ptr<Material> rim1;
    std::shared_ptr<Material> rim2;
    std::shared_ptr<Material> body;
    std::shared_ptr<Material> seat;
    std::shared_ptr<Material> tyre;
    std::shared_ptr<Material> metal;
    std::shared_ptr<Material> flame;
    std::shared_ptr<Material> dust;
    /// The special paints 1 to 16 in cells 0 to 15; cell 12 (paint 13) is the carbon look.
    std::array<std::shared_ptr<Material>, kSpecialPaintCount> special;
    /// One finish per part variant (cell = variant - 1), so fitted parts look different from stock.
    std::array<std::shared_ptr<Material>, kVariantCount> variant;
    /// The older palette painter's eleven colours, colour 1 in cell 0.
    std::array<std::shared_ptr<Material>, 11> palette;
    /// The nine sticker designs, sticker 1 in cell 0.
    std::array<std::shared_ptr<Material>, kStickerCount> sticker;

    /// The material of `surface`; Accent is the finish of part variant `variant` (0 = stock).
    const std::shared_ptr<Material>& of(Surface surface, int variant = 0) const;

    /// Made once per run (materials live for the whole run).
    static std::shared_ptr<const BikePaint> make();
};

} // namespace ks::content
