#pragma once
// The ride's pause and end-of-run panel "gamemenu": back to the garage, the control and gear
// scheme switches, and the pause and resume that the back key reaches by name.
#include "engine/core/component.h"

namespace ks {

class gamemenu : public Component {
public:
    KS_COMPONENT(gamemenu)

    /// Compared with 1 by the control-scheme switch; the scene's value stands.
    int buttons = 0;
    /// Compared with 1, and cleared, by the gear-scheme switch; the scene's value stands.
    int gears = 0;

    /// The garage button: loading icon, "playerisin" = 0, time scale 1, garage scene.
    void togaragee();
    /// Flips the stored control scheme "buttons" and starts the ride again.
    void changecontrols();
    /// Flips the stored gear scheme "gears" and starts the ride again.
    void changegears();
    /// The ride's pause and resume (see ride_pause.h).
    void pauseride();
    void resumeride();

private:
    void showLoading();
};

} // namespace ks
