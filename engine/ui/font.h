#pragma once
// Font: a TrueType font baked into glyph atlases, one per pixel size, on first use of each glyph.
// A font file that cannot be read gives a box font: texts still lay out and show as blocks.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace ks {

/// The game's font.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// One baked glyph; positions in pixels from the pen on the baseline, y up.
struct Glyph {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    /// Pen advance, pixels.
    float advance = 0.0f;
    /// Atlas page the glyph is on.
    int page = 0;
    /// Nothing to draw (a blank).
    bool blank = true;
};

class Font;

/// The glyphs of one font at one pixel size, packed into texture pages (coverage in alpha).
class FontAtlas {
public:
    FontAtlas(Font& font, int pixelSize);
    int pixelSize() const { return pixelSize_; }
    /// Height above the baseline, pixels.
    float ascent() const { return ascent_; }
    /// Depth below the baseline, pixels (negative).
    float descent() const { return descent_; }
    /// Baseline to baseline, pixels.
    float lineHeight() const { return lineHeight_; }
    /// The glyph of a code point, baked on first use; valid as long as the atlas.
    const Glyph& glyph(char32_t c);
    /// The texture pages; they live as long as the atlas.
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    Glyph bake(char32_t c);
    Glyph boxGlyph(char32_t c);
    bool reserve(int w, int h, int& x, int& y);

    Font& font_;
    int pixelSize_;
    float scale_ = 1.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::array<Glyph, 128> ascii_{};
    std::array<bool, 128> asciiReady_{};
    std::unordered_map<char32_t, Glyph> others_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int pageSize_ = 256;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int shelf_ = 0;
};

class Font {
public:
    /// Loads a TrueType file; on failure logs why and keeps the box font.
    explicit Font(const std::string& path = kDefaultFontPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// True when the file was read and parsed.
    bool loaded() const { return face_ != nullptr; }
    /// The atlas for a pixel size, clamped to 1..kMaxAtlasSize (larger text scales its quads).
    FontAtlas& atlas(int pixelSize);

    /// The largest size baked; bigger text scales its glyph quads.
    static constexpr int kMaxAtlasSize = 128;

private:
    friend class FontAtlas;
    struct Face;
    std::vector<unsigned char> data_;
    std::unique_ptr<Face> face_;
    std::unordered_map<int, std::unique_ptr<FontAtlas>> atlases_;
};

} // namespace ks
