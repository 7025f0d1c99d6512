#pragma once
// Text layout: places the glyphs of a text inside a box, with line breaks, wrapping, alignment,
// line spacing and truncation. Pure: the same input gives the same glyphs.
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace ks {

/// Where lines sit inside the rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// What a line wider than the box does.
enum class HorizontalOverflow { Wrap, Overflow };
/// What lines below the box do.
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    /// Glyph size in screen pixels.
    float pixelSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontal = HorizontalOverflow::Wrap;
    VerticalOverflow vertical = VerticalOverflow::Truncate;
};

/// One glyph quad; positions in screen pixels from the box's bottom-left corner, unrotated.
struct PlacedGlyph {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    int page = 0;
};

/// A character placed on a line, before alignment (working storage of the layout).
struct LineItem {
    const Glyph* glyph = nullptr;
    float x = 0.0f;
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// Width of each laid-out line, pixels.
    std::vector<float> lineWidths;
    /// Working storage kept between layouts so that re-laying out does not allocate.
    std::vector<LineItem> items;
    /// Lines laid out (shown or not) and lines shown.
    int lines = 0;
    int shownLines = 0;
    /// The widest line, pixels.
    float widestLine = 0.0f;
    /// Some lines were dropped because they did not fit.
    bool truncated = false;
    /// Where a caret after the last character stands, box pixels.
    Vec2 caretMin{0, 0};
    Vec2 caretMax{0, 0};
    /// The atlas whose pages the glyphs use.
    FontAtlas* atlas = nullptr;
};

/// Lays out `text` ('\n' breaks lines) in a box of `box` screen pixels into `out` (its storage is reused).
void layoutText(Font& font, std::string_view text, Vec2 box, const TextSettings& settings, TextLayout& out);

} // namespace ks
