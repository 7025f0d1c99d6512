/*
 * Draws a string and an optional caret as screen quads. paint asks layoutFor for the glyph
 * positions, and layoutFor runs layOut again when the key or the text differs from what the stored
 * layout was made for. Positions in that layout are relative to the box and unrotated, so paint
 * adds the rect's corner and passes the rotation on with each quad.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/ui_painter.h"

namespace ks {

void Text::describe(Describe<Text>& d) {
    d.name("Text")
        .inherit<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("lineSpacing", &Text::lineSpacing)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit);
}

Text::Key Text::keyFor(const Font& font, const ScreenRect& rect) const {
    // Font size follows the horizontal scale alone: fontSize 14 at scale 2 gives 28 pixels. A new
    // setting that affects layout must join the key, or changing it would leave the old layout on
    // screen.
    float scale = rect.scale().x;
    return {static_cast<float>(fontSize) * scale,
            rect.size * rect.scale(),
            alignment,
            lineSpacing,
            horizontalOverflow,
            verticalOverflow,
            resizeTextForBestFit,
            resizeTextMinSize,
            resizeTextMaxSize,
            &font};
}

const TextLayout& Text::layoutFor(Font& font, const ScreenRect& rect) {
    Key key = keyFor(font, rect);
    if (!cacheValid_ || !(key == cached_) || text != cachedText_) {
        layOut(font, key);
        cached_ = key;
        cachedText_ = text;
        cacheValid_ = true;
    }
    return layout_;
}

void Text::layOut(Font& font, const Key& key) {
    TextSettings s{key.pixelSize, key.alignment, key.lineSpacing, key.horizontal, key.vertical};
    if (!key.bestFit) {
        layoutText(font, text, key.box, s, layout_);
        return;
    }
    // Recovers the screen scale: 28 pixels for fontSize 14 gives 2, so a candidate size of 20 is
    // laid out at 40 pixels.
    float scale = key.pixelSize / static_cast<float>(std::max(fontSize, 1));
    int largest = std::max(key.maxSize, key.minSize);
    // Runs from large to small, so the first fit is the largest. If none fits, layout_ keeps the
    // result for minSize.
    for (int size = largest; size >= key.minSize; --size) {
        s.pixelSize = static_cast<float>(size) * scale;
        layoutText(font, text, key.box, s, layout_);
        if (!layout_.truncated && layout_.widestLine <= key.box.x + 0.5f)
            return;
    }
}

void Text::paint(UiPainter& painter, const ScreenRect& rect) {
    const TextLayout& l = layoutFor(painter.font(), rect);
    const auto& pages = l.atlas->pages();
    Vec2 corner = rect.screenMin();
    Quad2D look;
    look.colour = shownColour();
    look.alphaMask = true;
    look.rotation = rect.rotation();
    look.pivot = rect.origin;
    for (const PlacedGlyph& g : l.glyphs) {
        Quad2D q = look;
        q.min = corner + g.min;
        q.max = corner + g.max;
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.texture = pages[static_cast<size_t>(g.page)];
        painter.add(std::move(q));
    }
    if (showCaret) {
        Quad2D caret = look;
        // The caret has no texture, so it is drawn as a plain coloured quad.
        caret.alphaMask = false;
        caret.min = corner + l.caretMin;
        caret.max = corner + l.caretMax;
        painter.add(std::move(caret));
    }
}

} // namespace ks
