/*
 * Paints a sprite or a plain colour into a rect: whole, as nine pieces around a border, or as a
 * part cut off along one axis. The type picks the way, and a sliced image without a texture falls
 * back to the simple one. Quads take their colour and texture from look, and their corners are
 * local to the rect's pivot.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/ui_painter.h"

namespace ks {

void Image::describe(Describe<Image>& d) {
    d.name("Image")
        .inherit<Graphic>()
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount);
}

void Image::paint(UiPainter& painter, const ScreenRect& rect) {
    if (sprite && !sprite->insideTexture())
        warnOnce(sprite->texture
                     ? "sprite '" + sprite->name + "' lies outside its texture; the part inside is drawn"
                     : "sprite '" + sprite->name + "' has no texture; the colour is drawn");
    if (type == ImageType::Sliced && sprite && sprite->texture)
        paintSliced(painter, rect);
    else if (type == ImageType::Filled)
        paintFilled(painter, rect);
    else
        paintSimple(painter, rect, {0, 0}, {1, 1});
}

Quad2D Image::look() const {
    Quad2D q;
    q.colour = shownColour();
    if (sprite)
        q.texture = sprite->texture;
    return q;
}

// Draws the fractions `from`..`to` of the rect with the same fractions of the sprite.
void Image::paintSimple(UiPainter& painter, const ScreenRect& rect, Vec2 from, Vec2 to) {
    Quad2D q = look();
    if (sprite) {
        q.uvMin = sprite->uvAt(from);
        q.uvMax = sprite->uvAt(to);
    }
    Vec2 lo = rect.localMin(), span = rect.size;
    painter.addPart(rect, lo + from * span, lo + to * span, std::move(q));
}

// Needs a sprite with a texture; paint checks this before calling.
void Image::paintSliced(UiPainter& painter, const ScreenRect& rect) {
    Vec4 region = sprite->usedRect();
    Vec4 border = glm::max(sprite->border, Vec4(0.0f));
    // Borders wider than the rect shrink together so the corners still meet.
    float fitX = std::min(1.0f, rect.size.x / std::max(border.x + border.z, 1e-6f));
    float fitY = std::min(1.0f, rect.size.y / std::max(border.y + border.w, 1e-6f));
    // Cuts in local units from the lower left corner. With width 100 and side borders of 80 each,
    // fitX is 0.625 and the cuts are 0, 50, 50, 100, so the middle column has no width.
    float xs[4] = {0, border.x * fitX, rect.size.x - border.z * fitX, rect.size.x};
    float ys[4] = {0, border.y * fitY, rect.size.y - border.w * fitY, rect.size.y};
    // Texture cuts ignore the fit, so a squeezed border still shows its whole picture. In a region
    // 64 wide, a left border of 16 ends at 0.25.
    float us[4] = {0, border.x / region.z, 1.0f - border.z / region.z, 1};
    float vs[4] = {0, border.y / region.w, 1.0f - border.w / region.w, 1};
    Vec2 lo = rect.localMin();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Quad2D q = look();
            q.uvMin = sprite->uvAt({us[col], vs[row]});
            q.uvMax = sprite->uvAt({us[col + 1], vs[row + 1]});
            painter.addPart(rect, lo + Vec2(xs[col], ys[row]), lo + Vec2(xs[col + 1], ys[row + 1]),
                            std::move(q));
        }
}

void Image::paintFilled(UiPainter& painter, const ScreenRect& rect) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f)
        return;
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 from{0, 0}, to{1, 1};
    // With amount 0.3, origin 1 shows the fractions 0.7 to 1 and other origins 0 to 0.3. The
    // sprite is cut at the same fractions, so it is uncovered rather than squeezed.
    if (fillOrigin == 1)
        from[axis] = 1.0f - amount;
    else
        to[axis] = amount;
    paintSimple(painter, rect, from, to);
}

} // namespace ks
