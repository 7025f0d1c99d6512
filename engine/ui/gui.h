#pragma once
// Immediate-mode GUI: labels drawn for one frame from onGui hooks (the frame-time overlay).
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/text_layout.h"

namespace ks {

class World;

namespace gui {

/// A screen rectangle in pixels, measured from the top-left corner (immediate-mode convention).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// How a label looks.
struct Style {
    /// Glyph size in screen pixels.
    int fontSize = 14;
    Vec4 colour{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Wraps lines at the rect's width; otherwise lines run past it. Text below the rect still shows.
    bool wordWrap = false;
};

/// Draws `text` in `rect` this frame; call it from an onGui hook. Nothing is drawn without a
/// renderer or a UI system.
void label(World& world, const Rect& rect, std::string_view text, const Style& style = {});

} // namespace gui
} // namespace ks
