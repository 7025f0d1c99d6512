#pragma once
// KeyShortcuts: lets the keyboard press the ride's on-screen controls. A key going down presses its
// control by name (as a finger going down on it), going up releases it, so a button clicks on the
// release and a pedal sends its down and up values.
#include <map>
#include <span>
#include <string>

#include "content/data/key_shortcuts.h"
#include "engine/core/system.h"

namespace ks::app {

class KeyShortcuts : public WorldSystem {
public:
    explicit KeyShortcuts(std::span<const content::KeyShortcut> table) : table_(table) {}

    /// Runs after the input system has turned this frame's key events into state.
    void beginFrame(World& world) override;
    /// A new scene has new controls: nothing is held on them.
    void sceneUnloaded(World&) override { held_.clear(); }

private:
    void keyWentDown(World& world, std::string_view control);
    void keyWentUp(World& world, std::string_view control);

    std::span<const content::KeyShortcut> table_;
    /// Keys held per control: the control is released when its last key goes up.
    std::map<std::string, int, std::less<>> held_;
};

} // namespace ks::app
