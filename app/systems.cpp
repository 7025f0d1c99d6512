#include "app/systems.h"

#include <system_error>

#include "app/watch.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace ks::app {

void installSystems(World& world, const Options& options, Backends backends, std::ostream& watchOut) {
    Input& input = world.addSystem(std::make_unique<Input>());
    if (!backends.renderer)
        backends.renderer = std::make_unique<NullRenderer>();
    input.setScreen(backends.renderer->width(), backends.renderer->height(), 96.0f);
    world.addSystem(std::move(backends.renderer));
    if (!options.watches.empty())
        world.addSystem(std::make_unique<WatchSystem>(options.watches, watchOut));
}

std::unique_ptr<PreferenceStore> openSave(const std::filesystem::path& dataDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir.string() + ": " + ec.message();
        return nullptr;
    }
    // Kept in memory until the SQLite save exists.
    return std::make_unique<MemoryPreferences>();
}

} // namespace ks::app
