#pragma once
// Text: a UI label drawn with the game's font inside its RectTransform.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace ks {

class Text : public Graphic {
public:
    KS_COMPONENT(Text)
    Text() { colour = {0.2f, 0.2f, 0.2f, 1.0f}; }
    /// The text shown; '\n' breaks lines.
    std::string text;
    /// Font size in reference pixels.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    /// Shrinks the size (from resizeTextMaxSize down to resizeTextMinSize) until the text fits.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Draws a caret after the last character (set by an input field while it has the focus).
    bool showCaret = false;

    void paint(UiPainter& painter, const ScreenRect& rect) override;

    /// Lays the text out for a rect (cached: an unchanged text in an unchanged rect is not redone).
    const TextLayout& layoutFor(Font& font, const ScreenRect& rect);
    /// The last layout.
    const TextLayout& layout() const { return layout_; }

private:
    struct Key {
        float pixelSize = -1.0f;
        Vec2 box{-1, -1};
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0.0f;
        HorizontalOverflow horizontal = HorizontalOverflow::Wrap;
        VerticalOverflow vertical = VerticalOverflow::Truncate;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        const Font* font = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key keyFor(const Font& font, const ScreenRect& rect) const;
    void layOut(Font& font, const Key& key);
    bool cacheValid_ = false;

    Key cached_;
    std::string cachedText_;
    TextLayout layout_;
};

} // namespace ks
