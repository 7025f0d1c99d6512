/*
 * Builds a square texture in one colour, with its pixels held on the CPU.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace ks {

std::shared_ptr<Texture> Texture::solid(Vec4 colour, int size) {
    auto t = std::make_shared<Texture>();
    t->name = "solid";
    t->width = t->height = std::max(size, 1);
    // Clamped, then rounded to nearest by the added half: 0.5 becomes 128 and 1.0 stays 255.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    t->pixels.resize(static_cast<size_t>(t->width * t->height * 4));
    for (size_t i = 0; i < t->pixels.size(); i += 4) {
        t->pixels[i] = byte(colour.r);
        t->pixels[i + 1] = byte(colour.g);
        t->pixels[i + 2] = byte(colour.b);
        t->pixels[i + 3] = byte(colour.a);
    }
    return t;
}

} // namespace ks
