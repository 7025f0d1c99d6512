#pragma once
// The shared materials of the ride bikes. Every bike model draws its painted surfaces with these five,
// so the garage's colours reach whichever model is loaded by tinting them; the bike spawner holds the
// same five. The rest are the models' unpainted materials.
#include <memory>

#include "engine/render/material.h"

namespace ks::content {

struct BikePaint {
    std::shared_ptr<Material> chassis;
    std::shared_ptr<Material> rim1;
    std::shared_ptr<Material> rim2;
    std::shared_ptr<Material> body;
    std::shared_ptr<Material> seat;
    std::shared_ptr<Material> tyre;
    std::shared_ptr<Material> metal;
    std::shared_ptr<Material> flame;
    std::shared_ptr<Material> dust;

    /// Made once per run (materials live for the whole run).
    static std::shared_ptr<const BikePaint> make();
};

} // namespace ks::content
