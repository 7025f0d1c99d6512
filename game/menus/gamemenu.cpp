/*
 * Runs the ride panel's buttons. The three that leave the running ride write their setting to the
 * saved game before they load a scene, so the value is stored by the time the new scene starts.
 * Pause and resume only pass the world on to the shared ride functions.
 */
#include "game/menus/gamemenu.h"

#include "engine/core/world.h"
#include "game/common/ranges.h"
#include "game/menus/names.h"
#include "game/menus/ride_pause.h"

namespace ks {

void gamemenu::describe(Describe<gamemenu>& d) {
    d.name("gamemenu")
        .field("buttons", &gamemenu::buttons)
        .field("gears", &gamemenu::gears)
        .method("togaragee", &gamemenu::togaragee)
        .method("changecontrols", &gamemenu::changecontrols)
        .method("changegears", &gamemenu::changegears)
        .method("pauseride", &gamemenu::pauseride)
        .method("resumeride", &gamemenu::resumeride);
}

void gamemenu::togaragee() {
    showLoading();
    world().prefs().setInt("playerisin", 0);
    world().setTimeScale(1.0f);
    world().loadScene(kGarageScene);
}

void gamemenu::changecontrols() {
    showLoading();
    // The new value comes from the field, not from what is stored: 1 stores 0, while 0 or any
    // other number stores 1.
    world().prefs().setInt("buttons", buttons == 1 ? 0 : 1);
    world().loadScene(kRideScene);
}

void gamemenu::changegears() {
    if (gears == 1) {
        gears = 0;
        world().prefs().setInt("gears", 0);
    } else {
        world().prefs().setInt("gears", 1);
    }
    world().loadScene(kRideScene);
}

void gamemenu::pauseride() {
    pauseRide(world());
}

void gamemenu::resumeride() {
    resumeRide(world());
}

// The spawner owns the loading icon.
void gamemenu::showLoading() {
    world().require(menus::kSpawner).sendMessage(menus::kShowLoading);
}

} // namespace ks
