#pragma once
// Helpers of the effect tests: stepping the real loop and stand-ins for the components of other game
// folders that the effects reach by name.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/fixed_steps.h"
#include "tests/support/log_capture.h"

namespace ks::test {

/// Registered as "bikespawn": records the stunt pop-ups shown and the `coins` each was shown with.
struct SpawnerStandIn : Component {
    KS_COMPONENT(SpawnerStandIn)
    int coins = 0;
    std::vector<int> shown;
    void spawnstuntcoins5() { shown.push_back(coins); }
};
inline void SpawnerStandIn::describe(Describe<SpawnerStandIn>& d) {
    d.name("bikespawn").field("coins", &SpawnerStandIn::coins);
    d.method("spawnstuntcoins5", &SpawnerStandIn::spawnstuntcoins5);
}

/// Collects what the engine logs while it lives.
using LogLines = LogCapture;

} // namespace ks::test
