/*
 * Turns a string into positioned glyph quads in two passes. The first walks the characters, gives
 * each a line and an x from that line's start, and lets Breaker close lines at newlines or at the
 * box edge. The second applies alignment and truncation, which need the final line count and
 * widths, and then places the caret.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace ks {

namespace {

// Works directly on the output's vectors. Widths are stored for closed lines only, so their count
// is the index of the open line. lineStart and lastSpace are indices into items, with -1 for no
// blank on the open line.
struct Breaker {
    std::vector<LineItem>& items;
    std::vector<float>& widths;
    float pen = 0.0f;
    size_t lineStart = 0;
    long lastSpace = -1;

    int line() const { return static_cast<int>(widths.size()); }
    void closeLine(float width) {
        widths.push_back(width);
        lineStart = items.size();
        pen = 0.0f;
        lastSpace = -1;
    }
    // Moves the word after the last blank of the line onto a new line.
    void breakAtSpace() {
        // With advances of 10 and a box of 45, "ab cd" breaks at d: the blank at x 20 is erased
        // and 20 becomes the width, c moves from 30 to 0 on the next line, and pen drops from 40
        // to 10, where d then goes.
        auto space = static_cast<size_t>(lastSpace);
        float width = items[space].x;
        items.erase(items.begin() + lastSpace);
        // When the blank was the last item there is no word to move, and shifting by pen brings it
        // back to 0.
        float shift = space < items.size() ? items[space].x : pen;
        widths.push_back(width);
        for (size_t i = space; i < items.size(); ++i) {
            items[i].x -= shift;
            items[i].line += 1;
        }
        pen -= shift;
        lineStart = space;
        lastSpace = -1;
    }
};

float horizontalStart(TextAnchor a, float box, float width) {
    // Relies on the row-by-row order of TextAnchor: MiddleRight is 5, so its column is 2 and its
    // row is 1.
    int column = static_cast<int>(a) % 3;
    return column == 0 ? 0.0f : column == 1 ? (box - width) * 0.5f : box - width;
}

float blockTop(TextAnchor a, float box, float height) {
    int row = static_cast<int>(a) / 3;
    return row == 0 ? box : row == 1 ? (box + height) * 0.5f : height;
}

} // namespace

void layoutText(Font& font, std::string_view text, Vec2 box, const TextSettings& s, TextLayout& out) {
    out.glyphs.clear();
    float pixels = std::max(s.pixelSize, 1.0f);
    FontAtlas& atlas = font.atlas(static_cast<int>(std::lround(pixels)));
    // The atlas is requested at a whole pixel size, and k makes up the difference: 14.4 pixels
    // from a 14 pixel atlas gives about 1.03.
    float k = pixels / static_cast<float>(atlas.pixelSize());
    out.atlas = &atlas;

    out.items.clear();
    out.lineWidths.clear();
    Breaker b{out.items, out.lineWidths};
    bool wrap = s.horizontal == HorizontalOverflow::Wrap;
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = utf8::next(text, pos);
        if (c == '\n') {
            b.closeLine(b.pen);
            continue;
        }
        if (c == '\r')
            continue;
        const Glyph& g = atlas.glyph(c);
        float advance = g.advance * k;
        // Blanks may hang past the edge. A line's first character is placed even when it is wider
        // than the box, so wrapping cannot produce empty lines.
        if (wrap && c != ' ' && b.pen + advance > box.x && b.items.size() > b.lineStart) {
            if (b.lastSpace >= static_cast<long>(b.lineStart))
                b.breakAtSpace();
            else
                b.closeLine(b.pen);
        }
        if (c == ' ')
            b.lastSpace = static_cast<long>(b.items.size());
        // Keeps the glyph's address until the second pass, so it must stay valid while later
        // characters are looked up.
        b.items.push_back({&g, b.pen, b.line()});
        b.pen += advance;
    }
    // Saved first because closeLine resets pen. Even an empty text closes one line, so the caret
    // has a line to stand on.
    float caretX = b.pen;
    b.closeLine(b.pen);

    float ascent = atlas.ascent() * k, descent = atlas.descent() * k;
    float lineHeight = atlas.lineHeight() * k * s.lineSpacing;
    int lines = b.line();
    int shown = lines;
    if (s.vertical == VerticalOverflow::Truncate) {
        float room = box.y - (ascent - descent);
        // The first line needs only ascent minus descent, and further ones a full lineHeight: with
        // 50 pixels of room left and a lineHeight of 24, 1 + 2 lines show.
        shown = room < -0.01f       ? 0
                : lineHeight > 0.0f ? std::min(lines, 1 + static_cast<int>((room + 0.01f) / lineHeight))
                                    : lines;
    }
    out.lines = lines;
    out.shownLines = shown;
    out.truncated = shown < lines;
    out.widestLine = b.widths.empty() ? 0.0f : *std::max_element(b.widths.begin(), b.widths.end());

    // Counts at least one line so that the caret still gets a position when no line fits.
    int blockLines = std::max(shown, 1);
    float height = static_cast<float>(blockLines - 1) * lineHeight + (ascent - descent);
    float firstBaseline = std::round(blockTop(s.alignment, box.y, height) - ascent);
    auto lineX = [&](int line) {
        return std::round(horizontalStart(s.alignment, box.x, b.widths[static_cast<size_t>(line)]));
    };
    auto baseline = [&](int line) { return firstBaseline - static_cast<float>(line) * lineHeight; };

    out.glyphs.reserve(b.items.size());
    for (const LineItem& item : b.items) {
        if (item.line >= shown || item.glyph->blank)
            continue;
        Vec2 pen{lineX(item.line) + item.x, baseline(item.line)};
        out.glyphs.push_back({pen + item.glyph->min * k, pen + item.glyph->max * k, item.glyph->uvMin,
                              item.glyph->uvMax, item.glyph->page});
    }
    int last = lines - 1;
    Vec2 caret{lineX(last) + caretX, baseline(last)};
    out.caretMin = {caret.x, caret.y + descent};
    out.caretMax = {caret.x + std::max(1.0f, pixels / 16.0f), caret.y + ascent};
}

} // namespace ks
