#pragma once
// The one place where a run's engine systems and its saved game are chosen and installed.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/options.h"
#include "engine/core/preferences.h"
#include "engine/render/renderer.h"

namespace ks {
class World;
}

namespace ks::app {

/// The back ends a front end brings; what it leaves empty gets its null twin.
struct Backends {
    std::unique_ptr<Renderer> renderer;
};

/// Installs the systems in frame-loop order: input, then the front end's renderer (or the null one), the
/// audio system (silent when headless), then the --watch printer, which must see each fixed step after every
/// other system has stepped.
void installSystems(World& world, const Options& options, Backends backends, std::ostream& watchOut);

} // namespace ks::app
