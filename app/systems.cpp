#include "app/systems.h"

#include "app/watch.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/save_game.h"

namespace ks::app {

void installSystems(World& world, const Options& options, Backends backends, std::ostream& watchOut) {
    Input& input = world.addSystem(std::make_unique<Input>());
    if (!backends.renderer)
        backends.renderer = std::make_unique<NullRenderer>();
    input.setScreen(backends.renderer->width(), backends.renderer->height(), 96.0f);
    world.addSystem(std::move(backends.renderer));
    world.addSystem(makeAudioSystem(options.headless));
    if (!options.watches.empty())
        world.addSystem(std::make_unique<WatchSystem>(options.watches, watchOut));
}

std::unique_ptr<PreferenceStore> openSave(const std::filesystem::path& dataDir, std::string& notice) {
    return openSaveGame(dataDir, &notice);
}

} // namespace ks::app
