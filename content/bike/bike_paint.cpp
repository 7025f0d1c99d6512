/*
 * Builds one set of materials from colour tables and small generated textures, then hands it out
 * read-only. make() creates the single materials itself and passes the set through four helpers,
 * each filling a numbered array of its own. Once the set is made, of() only looks a material up by
 * surface and creates nothing.
 */
#include "content/bike/bike_paint.h"
#include "content/data/colours.h"

#include <cstdint>
#include <string>

namespace ks::content {

namespace {

// Rounds to the nearest step instead of cutting off: 0.05 gives 12.75, plus 0.5 is 13.25, stored
// as 13. The clamp comes first, so values above 1 stop at 255 instead of overflowing the byte.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// A square texture of two colours in a pattern: checks of `cell` pixels, or stripes when `stripes`.
std::shared_ptr<Texture> pattern(std::string name, Vec4 a, Vec4 b, int cell, bool stripes) {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = kSize;
    t->height = kSize;
    t->smooth = false;
    t->pixels.reserve(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Integer division numbers the bands, and even ones take a. With cell 4, stripes put x
            // + y = 3 in band 0 (a) and 4 in band 1 (b), so they run diagonally; a check at x = 4,
            // y = 4 adds 1 + 1 to band 2, a again. cell must not be 0.
            int band = stripes ? (x + y) / cell : x / cell + y / cell;
            Vec4 c = band % 2 == 0 ? a : b;
            for (int i = 0; i < 4; ++i)
                t->pixels.push_back(byte(c[i]));
        }
    return t;
}

void makeSpecialPaints(BikePaint& p) {
    // Position sets the paint number, so moving an entry renumbers paints. Entry 12 is plain
    // white; its weave is added after the loop, once that material exists.
    static const Vec4 colours[16] = {
        rgb(0.9f, 0.05f, 0.05f), rgb(0.05f, 0.2f, 0.85f), rgb(0.1f, 0.7f, 0.15f),   rgb(0.95f, 0.85f, 0.05f),
        rgb(0.95f, 0.4f, 0.0f),  rgb(0.5f, 0.1f, 0.7f),   rgb(0.95f, 0.95f, 0.95f), rgb(0.02f, 0.02f, 0.02f),
        rgb(0.0f, 0.75f, 0.8f),  rgb(0.95f, 0.3f, 0.6f),  rgb(0.75f, 0.6f, 0.2f),   rgb(0.6f, 0.62f, 0.66f),
        rgb(1.0f, 1.0f, 1.0f),   rgb(0.35f, 0.9f, 0.0f),  rgb(0.3f, 0.15f, 0.05f),  rgb(0.1f, 0.1f, 0.35f),
    };
    for (int i = 0; i < 16; ++i)
        p.special[i] = Material::create("specialpaint" + std::to_string(i + 1), colours[i]);
    // Paint 13 is carbon: a fine dark weave.
    p.special[12]->texture = pattern("carbon", rgb(0.05f, 0.05f, 0.06f), rgb(0.16f, 0.16f, 0.18f), 2, false);
}

void makeVariantFinishes(BikePaint& p) {
    static const Vec4 finishes[5] = {
        rgb(0.55f, 0.56f, 0.6f),  rgb(0.08f, 0.08f, 0.09f), rgb(0.8f, 0.1f, 0.08f),
        rgb(0.85f, 0.65f, 0.15f), rgb(0.1f, 0.35f, 0.85f),
    };
    for (int i = 0; i < 5; ++i)
        p.variant[i] = Material::create("partfinish" + std::to_string(i + 1), finishes[i]);
}

void makeStickers(BikePaint& p) {
    struct Design {
        Vec4 a, b;
        int cell;
        bool stripes;
    };
    // Row 0 is sticker 1. Cells are measured in pixels of the 32-pixel texture, so its 8 gives
    // four checks a side.
    static const Design designs[9] = {
        {rgb(1, 1, 1), rgb(0, 0, 0), 8, false},
        {rgb(0.9f, 0.1f, 0.1f), rgb(1, 1, 1), 4, true},
        {rgb(0.1f, 0.3f, 0.9f), rgb(1, 1, 1), 8, true},
        {rgb(1, 0.8f, 0), rgb(0, 0, 0), 6, true},
        {rgb(0.1f, 0.8f, 0.2f), rgb(0, 0, 0), 4, false},
        {rgb(1, 0.4f, 0.7f), rgb(1, 1, 1), 16, false},
        {rgb(0.6f, 0.1f, 0.8f), rgb(1, 0.8f, 0), 5, true},
        {rgb(0, 0, 0), rgb(1, 0.45f, 0), 16, true},
        {rgb(0, 0.8f, 0.85f), rgb(0.05f, 0.05f, 0.3f), 3, false},
    };
    for (int i = 0; i < 9; ++i) {
        std::string name = "sticker" + std::to_string(i + 1);
        const Design& d = designs[i];
        p.sticker[i] = Material::create(name, Vec4(1), pattern(name, d.a, d.b, d.cell, d.stripes));
    }
}

void makePalette(BikePaint& p) {
    static const Vec4 colours[11] = {
        rgb(0.95f, 0.95f, 0.95f), rgb(0.05f, 0.05f, 0.05f), rgb(0.85f, 0.1f, 0.1f),
        rgb(0.1f, 0.25f, 0.8f),   rgb(0.1f, 0.6f, 0.2f),    rgb(0.95f, 0.8f, 0.1f),
        rgb(0.95f, 0.45f, 0.05f), rgb(0.55f, 0.15f, 0.65f), rgb(0.0f, 0.7f, 0.75f),
        rgb(0.9f, 0.75f, 0.35f),  rgb(0.75f, 0.75f, 0.8f),
    };
    for (int i = 0; i < 11; ++i)
        p.palette[static_cast<std::size_t>(i)] =
            Material::create("rimcolor" + std::to_string(i + 1), colours[i]);
}

} // namespace

// The reference points into this set, so it must not outlive it; v matters for Accent alone.
const std::shared_ptr<Material>& BikePaint::of(Surface surface, int v) const {
    switch (surface) {
    case Surface::Chassis:
        return chassis;
    case Surface::Rim1:
        return rim1;
    case Surface::Rim2:
        return rim2;
    case Surface::Body:
        return body;
    case Surface::Seat:
        return seat;
    case Surface::Tyre:
        return tyre;
    case Surface::Metal:
        return metal;
    case Surface::Accent:
        break;
    }
    // The clamp keeps the index within the five finishes: -1 reads cell 0 and 7 reads cell 4.
    return variant[static_cast<size_t>(glm::clamp(v, 0, 4))];
}

// The returned set is const, which fixes the pointers but not the materials behind them, so those
// can still be tinted.
std::shared_ptr<const BikePaint> BikePaint::make() {
    auto p = std::make_shared<BikePaint>();
    p->chassis = Material::create("chassismaterial", Vec4(0.2f, 0.2f, 0.22f, 1));
    // Both rims start in the same colour but are separate materials, so each can be tinted alone.
    p->rim1 = Material::create("vanne1material", Vec4(0.7f, 0.7f, 0.74f, 1));
    p->rim2 = Material::create("vanne2material", Vec4(0.7f, 0.7f, 0.74f, 1));
    p->body = Material::create("bodymaterial", Vec4(0.9f, 0.55f, 0.1f, 1));
    p->seat = Material::create("seatmaterial", Vec4(0.05f, 0.05f, 0.05f, 1));
    p->tyre = Material::create("tyre", Vec4(0.04f, 0.04f, 0.04f, 1));
    p->metal = Material::create("metal", Vec4(0.55f, 0.56f, 0.6f, 1));
    p->flame = Material::create("flame", Vec4(1.0f, 0.55f, 0.15f, 0.9f));
    p->flame->shading = Shading::Unlit;
    p->flame->blend = Blend::Additive;
    p->dust = Material::create("dust", Vec4(0.6f, 0.58f, 0.55f, 0.5f));
    p->dust->shading = Shading::Unlit;
    p->dust->blend = Blend::Alpha;
    makeSpecialPaints(*p);
    makeVariantFinishes(*p);
    makeStickers(*p);
    makePalette(*p);
    return p;
}

} // namespace ks::content
