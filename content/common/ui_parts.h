#pragma once
// The rects and captions the ride's screens are built from.
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace ks::content {

/// A new UI object `name` under `parent`: `size` big, its `pivot` at `position` from `anchor`.
Object& uiRect(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
               Vec2 pivot = Vec2(0.5f, 0.5f));
/// A white caption centred in its rect that lets touches through to what lies below.
Text& uiLabel(World& world, std::string_view name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
              int fontSize, std::string text = {});

} // namespace ks::content
