#pragma once
// --script: timed input for a run. One event a line, "TIME VERB ARGS", "# comment" and blank lines allowed:
//   touch X Y / drag X Y / untouch         touch 0 down, moved, up (pixels from the bottom-left)
//   keydown KEY / keyup KEY / key KEY      a key down, up, or down and up a frame later
//   press NAME / release NAME / click NAME a UI object pressed by name, as a pointer would
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace ks {
class World;
}

namespace ks::app {

/// One timed event; which arguments count depends on the verb.
struct ScriptEvent {
    enum class Verb { Touch, Drag, Untouch, KeyDown, KeyUp, Key, Press, Release, Click };
    /// Seconds of run time.
    float time = 0.0f;
    Verb verb = Verb::Touch;
    Vec2 position{0, 0};
    Key key = Key::Unknown;
    /// The UI object's name (may contain spaces).
    std::string name;
    /// Line in the script file, for messages.
    int line = 0;
};

/// The events of a script, in time order.
struct Script {
    std::vector<ScriptEvent> events;
};

/// Reads a script's text; on the first bad line returns nullopt with `error` = "FILE:LINE: reason".
std::optional<Script> parseScript(std::string_view text, const std::string& fileName, std::string& error);
/// Reads and parses a script file; an unreadable file is an error too.
std::optional<Script> loadScript(const std::string& path, std::string& error);

/// Feeds a script's events into a world as their times come.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script) : script_(std::move(script)) {}
    /// Called before each frame with the run time that frame reaches: releases the keys of last frame's
    /// `key` events, then fires every event due by `frameTime` while the world takes input; the rest
    /// wait for a later frame.
    void feed(World& world, double frameTime);
    /// True when every event has fired.
    bool finished() const { return next_ >= script_.events.size() && pendingUps_.empty(); }

private:
    void fire(World& world, const ScriptEvent& e);
    void pressObject(World& world, const ScriptEvent& e);

    Script script_;
    size_t next_ = 0;
    std::vector<Key> pendingUps_;
};

} // namespace ks::app
