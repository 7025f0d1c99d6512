#pragma once
// Image: a sprite (or plain colour) drawn in its rect; gauges turn their needle images through
// the object's rotation, bars show a part of themselves through the fill amount.
#include <memory>

#include "engine/render/draw2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace ks {

/// How the sprite covers the rect.
enum class ImageType { Simple, Sliced, Filled };
/// Which way a filled image grows.
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    KS_COMPONENT(Image)
    /// The sprite; none draws the plain colour.
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 fills from the left (or bottom), 1 from the right (or top).
    int fillOrigin = 0;
    /// Part shown by a filled image, 0..1.
    float fillAmount = 1.0f;

    void paint(UiPainter& painter, const ScreenRect& rect) override;

private:
    Quad2D look() const;
    void paintSimple(UiPainter& painter, const ScreenRect& rect, Vec2 from, Vec2 to);
    void paintSliced(UiPainter& painter, const ScreenRect& rect);
    void paintFilled(UiPainter& painter, const ScreenRect& rect);
};

} // namespace ks
