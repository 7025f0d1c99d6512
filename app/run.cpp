/*
 * Carries one game through start, then a loop of running and frame, then finish. start does all
 * its refusing before its first write to the save. frame moves the clock that running compares
 * with --seconds, and failed_ takes a broken frame loop on to the exit code.
 */
#include "app/run.h"

#include <algorithm>
#include <random>

#include "app/dump.h"
#include "content/content.h"
#include "engine/core/printable.h"
#include "engine/prefs/save_game.h"
#include "engine/render/null_renderer.h"

namespace ks::app {

namespace {

// A run of --seconds N ends at the first frame that reaches N despite rounding of the frame times.
constexpr double kTimeSlack = 1e-6;

} // namespace

// An empty function tests false, so a caller that passes no content gets content::registerAll.
Run::Run(const Options& options, std::ostream& out, std::ostream& err, ContentRegistration content)
    : options_(options), out_(out), err_(err),
      content_(content ? std::move(content) : ContentRegistration(content::registerAll)) {}

int Run::fail(const std::string& reason) {
    err_ << "kickstand: " << printable(reason) << '\n';
    return 2;
}

int Run::start(Backends backends) {
    if (!options_.script.empty()) {
        std::string error;
        auto script = loadScript(options_.script, error);
        if (!script) {
            err_ << printable(error) << '\n';
            return 2;
        }
        player_.emplace(std::move(*script));
    }
    // Scenes are registered here, so the lookup by name has to follow.
    content_(world_);
    int scene = world_.sceneIndexOf(options_.scene);
    if (scene < 0)
        return fail("--scene: there is no scene called '" + options_.scene + "'");
    // Must come before the screenshot check, which looks for the renderer installed here.
    installSystems(world_, options_, std::move(backends), out_);
    if (!options_.screenshot.empty() && !drawsFrames())
        return fail("--screenshot: screenshots need the renderer, and this run draws nothing (no display?)");
    SaveGame save = openSaveGame(options_.dataDir);
    if (!save.store)
        return fail(save.problem);
    folderLock_ = std::move(save.lock);
    saveNotice_ = save.notice;
    world_.setPrefs(std::move(save.store));
    // These values and the seed go in before the scene loads, so its setup already sees them.
    for (const SaveEntry& e : options_.sets)
        writeSaveEntry(world_.prefs(), e);
    world_.prefs().commit();
    world_.random().seed(options_.seed ? *options_.seed : std::random_device{}());
    world_.loadSceneNow(scene);
    return 0;
}

bool Run::running() const {
    if (stopped_ || world_.quitRequested())
        return false;
    // Needed for --seconds 0: the test below would be 0 < -0.000001 and end the run without a
    // frame.
    if (frames_ == 0)
        return true;
    return !options_.seconds || clock_ < *options_.seconds - kTimeSlack;
}

void Run::frame(float realDelta) {
    // Worked out before the frame runs, because the script is fed up to the time at which this
    // frame ends.
    double end = clock_ + std::min(realDelta, World::kMaxDelta);
    try {
        if (player_)
            player_->feed(world_, end);
        world_.frame(realDelta);
    } catch (const std::exception& e) {
        // Hooks are guarded by the world; this is an engine system failing. End cleanly, save kept.
        log::error("the frame loop failed: {}; ending the run", e.what());
        stopped_ = failed_ = true;
    }
    clock_ = end;
    ++frames_;
}

bool Run::drawsFrames() const {
    Renderer* renderer = world_.system<Renderer>();
    return renderer && !dynamic_cast<NullRenderer*>(renderer);
}

bool Run::takeScreenshot() {
    std::string error;
    // The lookup is used untested: start refuses a --screenshot run that has no drawing renderer.
    if (world_.system<Renderer>()->screenshot(options_.screenshot, error))
        return true;
    err_ << "kickstand: cannot write the screenshot " << printable(options_.screenshot) << ": "
         << printable(error) << '\n';
    return false;
}

int Run::finish() {
    int code = failed_ ? 1 : 0;
    if (!options_.screenshot.empty() && !takeScreenshot())
        code = 1;
    if (options_.dump)
        out_ << dumpText(dumpWorld(world_)) << '\n';
    out_.flush();
    // Comes after the screenshot and the dump, which need the live world, and before the question
    // whether the last commit failed.
    world_.shutdown();
    if (world_.prefs().commitFailing()) {
        err_ << "kickstand: the saved game could not be written; this run's last changes are lost\n";
        code = 1;
    }
    return code;
}

} // namespace ks::app
