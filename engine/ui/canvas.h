#pragma once
// Canvas: the root of a screen-space UI, scaled from a reference resolution; canvases with a
// higher sort order draw over lower ones and get touches first.
#include "engine/core/component.h"

namespace ks {

class Canvas : public Component {
public:
    KS_COMPONENT(Canvas)
    /// The screen size the UI was authored for, pixels.
    Vec2 referenceResolution{800.0f, 600.0f};
    /// 0 scales with the width, 1 with the height, between: a blend (in log space).
    float matchWidthOrHeight = 0.0f;
    /// Draw order among canvases; higher is in front.
    int sortOrder = 0;

    void awake() override;

    /// Screen pixels per reference pixel for a screen of `screen` pixels (1 for a bad reference).
    float scaleFactorFor(Vec2 screen) const;
};

} // namespace ks
