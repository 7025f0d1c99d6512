/*
 * Maps shadow resolutions to pixel sizes and registers a light's intensity, range and shadow
 * strength by name.
 */
#include "engine/render/light.h"

namespace ks {

int shadowMapSize(ShadowResolution r) {
    switch (r) {
    case ShadowResolution::Low:
        return 512;
    case ShadowResolution::Medium:
        return 1024;
    case ShadowResolution::High:
        return 2048;
    case ShadowResolution::VeryHigh:
        return 4096;
    }
    // Reached only by a value outside the enum, which gets the Medium size.
    return 1024;
}

void Light::describe(Describe<Light>& d) {
    d.name("Light")
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("shadowStrength", &Light::shadowStrength);
}

} // namespace ks
