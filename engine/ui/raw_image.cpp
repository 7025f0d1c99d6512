/*
 * Draws one quad over the whole rect; uvRect is a corner plus a size, so {0.5, 0, 0.5, 1} shows
 * the right half of the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/ui_painter.h"

namespace ks {

void RawImage::describe(Describe<RawImage>& d) {
    d.name("RawImage").inherit<Graphic>();
}

void RawImage::paint(UiPainter& painter, const ScreenRect& rect) {
    Quad2D q;
    q.colour = shownColour();
    q.texture = texture;
    q.uvMin = {uvRect.x, uvRect.y};
    q.uvMax = {uvRect.x + uvRect.z, uvRect.y + uvRect.w};
    painter.addPart(rect, rect.localMin(), rect.localMax(), std::move(q));
}

} // namespace ks
