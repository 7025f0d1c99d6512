#pragma once
// The game's world with every scene and template registered and the headless systems installed, as the
// binary sets it up with --headless; what it prints for --watch goes to `watch`.
#include <filesystem>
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

    /// With `dataDir` the services keep their files there (the device identity, the backend).
    explicit HeadlessGame(std::filesystem::path dataDir = {}) {
        options.headless = true;
        options.dataDir = std::move(dataDir);
        content::registerAll(world);
        app::installSystems(world, options, {}, watch);
    }
};

} // namespace ks::test
