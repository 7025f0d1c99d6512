#include "app/systems.h"

#include "app/key_shortcuts.h"
#include "app/watch.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/prefs/save_game.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/ui_system.h"
#include "services/analytics/local_analytics.h"
#include "services/backend/local_backend.h"
#include "services/identity/local_identity.h"
#include "services/rewarded_video/local_rewarded_video.h"
#include "services/social/local_social.h"
#include "services/web_pages/local_web_pages.h"

namespace ks::app {

namespace {

/// The backend file: the data folder's backend.db, or the file the settings name (several data folders
/// on one file play as several devices on one hosted backend).
std::filesystem::path backendFile(const Options& options) {
    if (!options.settings.backendFile.empty())
        return options.settings.backendFile;
    return options.dataDir.empty() ? std::filesystem::path() : options.dataDir / LocalBackend::kFileName;
}

// The outside services' local stand-ins; their files open at first use, once the run holds the folder.
void installServices(World& world, const Options& options) {
    auto& identity = world.addSystem(std::make_unique<LocalIdentity>(options.dataDir));
    LocalBackend::Config backend;
    backend.file = backendFile(options);
    backend.titleId = options.settings.backendTitleId;
    world.addSystem(std::make_unique<LocalBackend>(std::move(backend)));
    world.addSystem(std::make_unique<LocalSocial>(identity, LocalSocial::Config{}));
    std::filesystem::path events =
        options.dataDir.empty() ? std::filesystem::path() : options.dataDir / options.settings.analyticsFile;
    world.addSystem(std::make_unique<LocalAnalytics>(LocalAnalytics::Config{events}));
    LocalRewardedVideo::Config video;
    video.ready = options.settings.videoReady;
    video.fail = options.settings.videoFail;
    video.skip = options.settings.videoSkip;
    video.seconds = options.settings.videoSeconds;
    video.answerDelayFrames = options.settings.videoAnswerFrames;
    world.addSystem(std::make_unique<LocalRewardedVideo>(world, video));
    // The game's pages open in the desktop's browser.
    LocalWebPages::Config pages;
    pages.addresses = {options.settings.storePage, options.settings.socialPage};
    world.addSystem(std::make_unique<LocalWebPages>(std::move(pages)));
}

} // namespace

void installSystems(World& world, const Options& options, Backends backends, std::ostream& watchOut) {
    Input& input = world.addSystem(std::make_unique<Input>());
    // The UI reads the frame's touches, so it comes right after the input.
    world.addSystem(std::make_unique<UiSystem>());
    // The keyboard presses the ride's controls as a finger would, in every run (scripts send keys too).
    world.addSystem(std::make_unique<KeyShortcuts>(content::keyShortcuts()));
    if (!backends.renderer)
        backends.renderer = std::make_unique<NullRenderer>();
    input.setScreen(backends.renderer->width(), backends.renderer->height(), 96.0f);
    world.addSystem(std::move(backends.renderer));
    world.addSystem(makeAudioSystem(options.headless)).setOutputGain(options.settings.audioVolume);
    // Simulation services exist before any scene is built: components join them when they wake.
    world.addSystem(std::make_unique<PhysicsWorld>());
    world.addSystem(std::make_unique<Physics2DWorld>());
    world.addSystem(std::make_unique<NavMeshWorld>());
    installServices(world, options);
    if (!options.watches.empty())
        world.addSystem(std::make_unique<WatchSystem>(options.watches, watchOut));
}

} // namespace ks::app
