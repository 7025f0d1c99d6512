#pragma once
// The garage's graphics button: High or Low on "graphicstext", applied to the two lights and the
// floor's reflections 0.2 s after the scene starts and after every switch.
#include "game/garage/graphics/graphics_level.h"

namespace ks {

class garageshadow : public GraphicsButton {
public:
    KS_COMPONENT(garageshadow)

    static constexpr float kApplyDelay = 0.2f;

protected:
    float applyDelay() const override { return kApplyDelay; }
    const char* levelText(bool high) const override { return high ? "Graphics: High" : "Graphics: Low"; }
    void applyLevel(bool high) override;
};

} // namespace ks
