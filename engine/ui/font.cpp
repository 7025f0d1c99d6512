/*
 * Loads a TrueType file and bakes its glyphs on demand into white texture pages with coverage in
 * alpha. Font keeps the file bytes and one FontAtlas per pixel size; an atlas looks a glyph up in
 * its cache and calls bake on a miss, which reserves space on the last page and draws there. When
 * the file fails to load, face_ stays null and bake hands out boxes instead. Atlases refer back to
 * their Font, so they must not outlive it.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"

// The one place the font rasteriser's implementation is compiled.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace ks {

struct Font::Face {
    stbtt_fontinfo info{};
};

Font::Font(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        log::error("font '{}' cannot be read; texts are drawn as blocks", path);
        return;
    }
    auto size = static_cast<std::streamoff>(in.tellg());
    // A failed size query gives -1 and so an empty buffer, which the checks below turn into the
    // box font.
    data_.resize(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
    if (!in)
        data_.clear();
    auto face = std::make_unique<Face>();
    int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    // stb_truetype keeps a pointer into data_ and copies nothing, so the bytes must stay unchanged
    // for as long as face_ is used.
    if (offset < 0 || !stbtt_InitFont(&face->info, data_.data(), offset)) {
        log::error("font '{}' is not a TrueType font; texts are drawn as blocks", path);
        data_.clear();
        return;
    }
    face_ = std::move(face);
}

Font::~Font() = default;

FontAtlas& Font::atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxAtlasSize);
    // Held by pointer, so references handed out earlier stay valid when the map grows.
    auto& slot = atlases_[pixelSize];
    if (!slot)
        slot = std::make_unique<FontAtlas>(*this, pixelSize);
    return *slot;
}

FontAtlas::FontAtlas(Font& font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    if (font_.face_) {
        const stbtt_fontinfo* info = &font_.face_->info;
        scale_ = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(pixelSize));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
        ascent_ = static_cast<float>(ascent) * scale_;
        descent_ = static_cast<float>(descent) * scale_;
        lineHeight_ = static_cast<float>(ascent - descent + gap) * scale_;
    } else {
        ascent_ = 0.8f * static_cast<float>(pixelSize);
        descent_ = -0.2f * static_cast<float>(pixelSize);
        lineHeight_ = 1.15f * static_cast<float>(pixelSize);
    }
    // Sixteen glyphs a row keeps the Latin set on one page at every size.
    int cell = pixelSize + 2;
    // Doubles from 64 up to 2048: size 32 has 34 pixel cells, 34 x 16 = 544, so the page is 1024
    // wide.
    pageSize_ = 64;
    while (pageSize_ < cell * 16 && pageSize_ < 2048)
        pageSize_ *= 2;
}

const Glyph& FontAtlas::glyph(char32_t c) {
    if (c < 128) {
        if (!asciiReady_[c]) {
            ascii_[c] = bake(c);
            asciiReady_[c] = true;
        }
        return ascii_[c];
    }
    // An unordered_map doesn't move its elements on a rehash, so returned glyph references stay
    // valid.
    auto it = others_.find(c);
    if (it == others_.end())
        it = others_.emplace(c, bake(c)).first;
    return it->second;
}

Glyph FontAtlas::boxGlyph(char32_t c) {
    Glyph g;
    float size = static_cast<float>(pixelSize_);
    g.advance = 0.6f * size;
    if (c == ' ' || c == '\t')
        return g;
    // Boxes share one small white page, which is page 0, the default in Glyph. The UVs stay inside
    // it, away from the edges.
    if (pages_.empty())
        pages_.push_back(Texture::solid({1, 1, 1, 1}));
    g.min = {0.1f * size, 0.0f};
    g.max = {0.5f * size, 0.7f * size};
    g.uvMin = {0.25f, 0.25f};
    g.uvMax = {0.75f, 0.75f};
    g.blank = false;
    return g;
}

// Packs glyphs left to right on shelves as high as their tallest glyph, with a pixel between
// neighbours so filtering doesn't mix them. Returns false only for a glyph larger than a page.
// Once a new page starts, older ones get no more glyphs.
bool FontAtlas::reserve(int w, int h, int& x, int& y) {
    if (w + 2 > pageSize_ || h + 2 > pageSize_)
        return false;
    if (pages_.empty() || cursorX_ + w + 1 > pageSize_) {
        cursorX_ = 1;
        cursorY_ += shelf_ + 1;
        shelf_ = 0;
    }
    if (pages_.empty() || cursorY_ + h + 1 > pageSize_) {
        auto page = std::make_shared<Texture>();
        page->name = "font atlas " + std::to_string(pixelSize_) + " px";
        page->width = page->height = pageSize_;
        page->pixels.assign(static_cast<size_t>(pageSize_ * pageSize_ * 4), 0);
        // White even where alpha is 0, so linear filtering at glyph edges doesn't blend in black.
        for (size_t i = 0; i < page->pixels.size(); i += 4)
            page->pixels[i] = page->pixels[i + 1] = page->pixels[i + 2] = 255;
        pages_.push_back(std::move(page));
        cursorX_ = cursorY_ = 1;
        shelf_ = 0;
    }
    x = cursorX_;
    y = cursorY_;
    cursorX_ += w + 1;
    shelf_ = std::max(shelf_, h);
    return true;
}

Glyph FontAtlas::bake(char32_t c) {
    if (!font_.face_)
        return boxGlyph(c);
    const stbtt_fontinfo* info = &font_.face_->info;
    int index = stbtt_FindGlyphIndex(info, static_cast<int>(c == '\t' ? U' ' : c));
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    if (c == '\t')
        g.advance *= 4.0f;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info, index, scale_, scale_, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    int px = 0, py = 0;
    // reserve comes last because it uses up space. A glyph that stops here stays blank but keeps
    // its advance, so the text after it is still placed correctly.
    if (w <= 0 || h <= 0 || stbtt_IsGlyphEmpty(info, index) || !reserve(w, h, px, py))
        return g;
    std::vector<unsigned char> coverage(static_cast<size_t>(w * h));
    stbtt_MakeGlyphBitmap(info, coverage.data(), w, h, w, scale_, scale_, index);
    Texture& page = *pages_.back();
    // The bitmap comes top row first; texture rows run from the bottom up.
    for (int row = 0; row < h; ++row) {
        // On a 64 pixel page with py = 1, the top bitmap row goes to texture row 62, whose upper
        // edge is 63/64, the same as uvMax.y below.
        int texRow = pageSize_ - 1 - (py + row);
        for (int col = 0; col < w; ++col)
            page.pixels[static_cast<size_t>((texRow * pageSize_ + px + col) * 4 + 3)] =
                coverage[static_cast<size_t>(row * w + col)];
    }
    // Tells the renderer to upload the page again.
    ++page.version;
    float size = static_cast<float>(pageSize_);
    // stb's y runs down, so the signs flip and the ends swap: y0 = -10, y1 = 2 gives min.y = -2
    // and max.y = 10.
    g.min = {static_cast<float>(x0), static_cast<float>(-y1)};
    g.max = {static_cast<float>(x1), static_cast<float>(-y0)};
    g.uvMin = {static_cast<float>(px) / size, 1.0f - static_cast<float>(py + h) / size};
    g.uvMax = {static_cast<float>(px + w) / size, 1.0f - static_cast<float>(py) / size};
    g.page = static_cast<int>(pages_.size()) - 1;
    g.blank = false;
    return g;
}

} // namespace ks
