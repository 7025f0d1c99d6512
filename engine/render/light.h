#pragma once
// Light: a directional or point light; the first directional light with shadows casts them
// through a shadow map.
#include "engine/core/component.h"

namespace ks {

enum class LightType { Directional, Point };
/// None, hard-edged, or softened by filtering.
enum class ShadowType { None, Hard, Soft };
/// Shadow map sizes: 512, 1024, 2048 and 4096 pixels square.
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// The side of the shadow map of a resolution, pixels.
int shadowMapSize(ShadowResolution r);

class Light : public Component {
public:
    KS_COMPONENT(Light)
    /// Shines along the object's +z (directional) or from its position (point).
    LightType type = LightType::Directional;
    /// Linear RGB; alpha is ignored.
    Vec4 colour{1, 1, 1, 1};
    float intensity = 1.0f;
    /// Reach of a point light, metres.
    float range = 10.0f;
    ShadowType shadows = ShadowType::None;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    /// 0 (no darkening) to 1 (full shadow).
    float shadowStrength = 1.0f;
};

} // namespace ks
