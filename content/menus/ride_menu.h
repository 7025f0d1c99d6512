#pragma once
// The ride's pause and end-of-run menu "gamemenu" on "Canvas", and the pause button beside the
// ride controls.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_call.h"

namespace ks::content {

/// Where "gamemenu" waits while the ride runs.
inline constexpr Vec3 kRideMenuHidden{9990, 0, 0};

/// A menu button face under `parent` with its caption on the child "label" (or on `captionName`),
/// calling `calls` when pressed.
Object& menuButton(World& world, std::string name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, std::vector<UiCall> calls, std::string captionName = "label");

/// Builds "gamemenu" (hidden) with its resume button as child 0, the end-of-run label, the heat
/// counter, the garage, scheme and restart buttons and the further ride panels; and "pausebutton".
/// Needs "Canvas".
void buildRideMenu(World& world);

} // namespace ks::content
