#pragma once
// Keyboard shortcuts of the window: each key presses one on-screen control of the ride by its
// object name, exactly as a finger on it would.
#include <span>
#include <string_view>

#include "engine/input/input.h"

namespace ks::content {

struct KeyShortcut {
    Key key;
    /// Name of the control object the key presses.
    std::string_view control;
};

/// The ride's shortcuts (several keys may press one control).
std::span<const KeyShortcut> keyShortcuts();

} // namespace ks::content
