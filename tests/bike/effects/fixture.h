#pragma once
// Helpers of the effect tests: stepping the real loop and stand-ins for the components of other game
// folders that the effects reach by name.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/fixed_steps.h"
#include "tests/support/log_capture.h"

namespace ks::test {

/// Registered as "sound1": records the sound board operations it is asked for.
struct SoundBoardStandIn : Component {
    KS_COMPONENT(SoundBoardStandIn)
    std::vector<std::string> played;
    void soitatail() { played.push_back("soitatail"); }
};
inline void SoundBoardStandIn::describe(Describe<SoundBoardStandIn>& d) {
    d.name("sound1").method("soitatail", &SoundBoardStandIn::soitatail);
}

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

/// Registered as "BikeControl": only the wheel spin flag.
struct BikeControlStandIn : Component {
    KS_COMPONENT(BikeControlStandIn)
    int suttaa = 0;
};
inline void BikeControlStandIn::describe(Describe<BikeControlStandIn>& d) {
    d.name("BikeControl").field("suttaa", &BikeControlStandIn::suttaa);
}

/// Collects what the engine logs while it lives.
using LogLines = LogCapture;

} // namespace ks::test
