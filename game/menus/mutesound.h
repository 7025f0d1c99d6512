#pragma once
// The mute toggle: silences the whole game or gives its sound back, shows "Mute: On" or "Mute: Off" on
// its label and keeps the choice in the saved game.
#include "engine/core/component.h"

namespace ks {

class mutesound : public Component {
public:
    KS_COMPONENT(mutesound)

    /// 1 while muted.
    int muteison = 0;

    void start() override;

    /// Toggles mute.
    void changevoice();

private:
    void apply(int muted);
};

} // namespace ks
