/*
 * Draws a label as one-frame quads and keeps nothing between calls. The text is laid out in a box
 * of the rect's size, then each glyph becomes a tinted quad given to a painter over the renderer's
 * overlay.
 */
#include "engine/ui/gui.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace ks::gui {

void label(World& world, const Rect& rect, std::string_view text, const Style& style) {
    auto* renderer = world.system<Renderer>();
    auto* ui = world.system<UiSystem>();
    if (!renderer || !ui || text.empty())
        return;
    Vec2 screen = ui->screenSize(world);
    // Negative sizes count as zero. With a screen 600 high, y 10 and height 30 put the box's
    // bottom edge at 560.
    Vec2 box{std::max(rect.width, 0.0f), std::max(rect.height, 0.0f)};
    // Flip to the bottom-left origin the overlay uses.
    Vec2 corner{rect.x, screen.y - rect.y - box.y};
    TextSettings settings{static_cast<float>(style.fontSize), style.alignment, 1.0f,
                          style.wordWrap ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow,
                          VerticalOverflow::Overflow};
    TextLayout layout;
    layoutText(ui->font(), text, box, settings, layout);
    UiPainter painter(renderer->overlay(), ui->font(), screen);
    for (const PlacedGlyph& g : layout.glyphs) {
        Quad2D q;
        q.min = corner + g.min;
        q.max = corner + g.max;
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.colour = style.colour;
        q.alphaMask = true;
        // The glyphs of one text can lie on different atlas pages, so the texture is chosen per
        // glyph.
        q.texture = layout.atlas->pages()[static_cast<size_t>(g.page)];
        painter.add(std::move(q));
    }
}

} // namespace ks::gui
