/*
 * Works out the scale between the reference resolution and the real screen.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace ks {

void Canvas::describe(Describe<Canvas>& d) {
    d.name("Canvas")
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortOrder", &Canvas::sortOrder);
}

void Canvas::awake() {
    RectTransform::ensure(object());
}

float Canvas::scaleFactorFor(Vec2 screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    // Example: reference 800 x 600, screen 1600 x 600, match 0.5. The logs are 1 and 0, the blend
    // 0.5, and the scale about 1.41, midway between 2 and 1 as a ratio.
    float match = std::fmin(std::fmax(matchWidthOrHeight, 0.0f), 1.0f);
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

} // namespace ks
