#pragma once
// RawImage: any texture (a render texture of a camera, a picture) drawn in its rect.
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace ks {

class RawImage : public Graphic {
public:
    KS_COMPONENT(RawImage)
    /// The texture shown; shared, never copied. None draws the plain colour.
    std::shared_ptr<const Texture> texture;
    /// The part of the texture shown: x, y, width, height in texture coordinates.
    Vec4 uvRect{0, 0, 1, 1};

    void paint(UiPainter& painter, const ScreenRect& rect) override;
};

} // namespace ks
