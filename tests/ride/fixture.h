#pragma once
// The ride scene in-process with the systems a headless run installs, a fresh in-memory save with the
// garage's statistics written, and a fixed seed.
#include <sstream>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "engine/core/preferences.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/bike/drive/BikeControl.h"
#include "tests/support/headless_game.h"

namespace ks::test {

struct RideScene : HeadlessGame {
    /// `arvospeed` is the top speed the garage would have stored.
    explicit RideScene(int arvospeed = 100, int arvoacc = 60) {
        world.prefs().setInt("arvospeed", arvospeed);
        world.prefs().setInt("arvoacc", arvoacc);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        // A frame without time runs the starts, which build the bike.
        world.frame(0.0f);
    }

    BikeControl& bike() { return world.require("mopo").requireComponent<BikeControl>(); }
    Input& input() { return *world.system<Input>(); }
    void run(float seconds) { world.advance(seconds); }
    /// Rides on until the scene takes input: its objects started and their deferred set-ups ran.
    void settle() {
        for (int frames = 0; !world.acceptsInput() && frames < 600; ++frames)
            world.frame(1.0f / 60.0f);
    }
};

} // namespace ks::test
