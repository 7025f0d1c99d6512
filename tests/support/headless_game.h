#pragma once
// The game's world with every scene and template registered and the headless systems installed, as the
// binary sets it up with --headless; what it prints for --watch goes to `watch`.
#include <sstream>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "engine/core/world.h"

namespace ks::test {

struct HeadlessGame {
    World world;
    app::Options options;
    std::ostringstream watch;

    HeadlessGame() {
        options.headless = true;
        content::registerAll(world);
        app::installSystems(world, options, {}, watch);
    }
};

} // namespace ks::test
