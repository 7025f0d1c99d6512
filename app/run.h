#pragma once
// One run of the game as the command line asks for it: the world, its systems, the saved game, the script
// and the end of the run. Both front ends drive it frame by frame.
#include <functional>
#include <optional>
#include <ostream>

#include "app/options.h"
#include "app/script.h"
#include "app/systems.h"
#include "engine/core/world.h"
#include "engine/prefs/folder_lock.h"

namespace ks::app {

/// Registers a run's scenes and templates.
using ContentRegistration = std::function<void(World&)>;

class Run {
public:
    /// `out` takes --watch lines and the --dump document, `err` the reasons a run cannot start.
    Run(const Options& options, std::ostream& out, std::ostream& err, ContentRegistration content = {});

    /// Reads the script, installs the systems, checks that a --screenshot can be drawn, opens the save,
    /// writes
    /// --set, seeds and loads the scene.
    /// Returns 0, or 2 with the reason on `err` when something given on the command line is unusable or
    /// the data folder cannot hold the save (another copy of the game uses it, it cannot be made or
    /// written); nothing has been written to the save then.
    int start(Backends backends);
    /// True until --seconds of run time have passed (at least one frame), stop() was called or the game quit.
    bool running() const;
    /// Feeds the script's events due in this frame, then runs the frame.
    void frame(float realDelta);
    /// Ends the run after the current frame (a signal, a closed window).
    void stop() { stopped_ = true; }
    /// Screenshot, dump and shutdown (which commits the save); the exit code: 1 when the frame loop failed,
    /// the screenshot could not be written or the save is behind what the run did, else 0.
    int finish();

    World& world() { return world_; }
    /// What happened to a save that could not simply be opened (for the front end to show), else empty.
    const std::string& saveNotice() const { return saveNotice_; }
    /// Seconds of run time so far: the frames' deltas capped as the world caps them, not scaled, so a
    /// paused game still reaches its --seconds.
    double time() const { return clock_; }

private:
    int fail(const std::string& reason);
    bool drawsFrames() const;
    bool takeScreenshot();

    const Options& options_;
    std::ostream& out_;
    std::ostream& err_;
    ContentRegistration content_;
    // Declared before the world: the save is closed before the folder is let go.
    std::optional<FolderLock> folderLock_;
    World world_;
    std::optional<ScriptPlayer> player_;
    std::string saveNotice_;
    double clock_ = 0.0;
    int frames_ = 0;
    bool stopped_ = false;
    bool failed_ = false;
};

} // namespace ks::app
