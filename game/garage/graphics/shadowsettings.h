#pragma once
// The ride's graphics button: High or Low on "graphicstext", applied to the main light, the sky's
// light objects under "Main Camera" and the reflections 1 s after the ride starts and after every switch.
#include "game/garage/graphics/graphics_level.h"

namespace ks {

class shadowsettings : public GraphicsButton {
public:
    KS_COMPONENT(shadowsettings)

    static constexpr float kApplyDelay = 1.0f;

protected:
    float applyDelay() const override { return kApplyDelay; }
    const char* levelText(bool high) const override { return high ? "Graphics:\nHigh" : "Graphics:\nLow"; }
    void applyLevel(bool high) override;
};

/// Switches the light objects of the two kinds of sky (children 0 and 1 of "Main Camera"): the one of
/// sky `weather` on when `high`, both off otherwise.
void showSkyLight(World& world, int weather, bool high);

} // namespace ks
