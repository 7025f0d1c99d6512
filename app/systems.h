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

/// Opens the saved game in `dataDir`, creating the folder. A damaged save is moved aside and a fresh one
/// begins; when no file can be used the run keeps its save in memory. `notice` then says what happened
/// (it has gone to the log too) and is empty otherwise.
std::unique_ptr<PreferenceStore> openSave(const std::filesystem::path& dataDir, std::string& notice);

} // namespace ks::app
