#pragma once
// The ride's graphics button: shows and switches the graphics level, and applies it to the main
// light, the sky's light objects under "Main Camera" and the reflections 1 s after the ride starts
// and after every switch.
#include "engine/core/world.h"

namespace ks {

class shadowsettings : public Component {
public:
    KS_COMPONENT(shadowsettings)

    static constexpr float kApplyDelay = 1.0f;

    int shadowison = 0;

    void start() override;
    void findparts();
    void change();

private:
    Routine apply();
};

/// Switches the light objects of the two kinds of sky (children 0 and 1 of "Main Camera"): the one of
/// sky `weather` on when `high`, both off otherwise.
void showSkyLight(World& world, int weather, bool high);

} // namespace ks
