#pragma once
// Text: a UI label drawn with the game's font inside its RectTransform.
#include <string>

#include "engine/core/math.h"
#include "engine/core/world.h"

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

class Text : public Component {
public:
    KS_COMPONENT(Text)
    /// The text shown; '\n' breaks lines.
    std::string text;
    /// Font size in reference pixels.
    int fontSize = 14;
    Vec4 colour{0.2f, 0.2f, 0.2f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
};

} // namespace ks
