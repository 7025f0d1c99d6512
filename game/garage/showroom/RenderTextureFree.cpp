/*
 * Copies pixels of the renderer's captured frame into a new texture. The short form passes the
 * whole screen as the zone to the full form, which does the copying; both give null when there is
 * no renderer or no frame.
 */
#include "game/garage/showroom/RenderTextureFree.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace ks {

std::shared_ptr<Texture> RenderTextureFree::Capture(World& world) {
    Renderer* r = world.system<Renderer>();
    if (!r)
        return nullptr;
    return Capture(world, {0, 0, static_cast<float>(r->width()), static_cast<float>(r->height())}, 0, 0);
}

// 24-bit RGB without mipmaps in the original; kept here as opaque RGBA.
std::shared_ptr<Texture> RenderTextureFree::Capture(World& world, PixelRect zone, int destX, int destY) {
    Renderer* r = world.system<Renderer>();
    std::shared_ptr<Texture> frame = r ? r->capture() : nullptr;
    if (!frame)
        return nullptr;
    auto out = std::make_shared<Texture>();
    out->name = "capture";
    int w = static_cast<int>(std::lround(zone.width));
    int h = static_cast<int>(std::lround(zone.height));
    // A 100 x 50 zone placed at (10, 5) gives a 110 x 55 texture. The floor of 0 keeps a large
    // negative offset from becoming a huge size below.
    out->width = std::max(destX + w, 0);
    out->height = std::max(destY + h, 0);
    // Pixels the loop skips, and the margin before destX and destY, keep this 0 and so stay fully
    // transparent.
    out->pixels.assign(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height) * 4, 0);
    int x0 = static_cast<int>(zone.x);
    int y0 = static_cast<int>(zone.y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
            // The upper bounds of dx and dy need no test, since x < w and y < h keep them inside
            // the output.
            if (sx < 0 || sy < 0 || sx >= frame->width || sy >= frame->height || dx < 0 || dy < 0)
                continue;
            // Rows follow one another at four bytes a pixel: in a frame 100 wide, pixel (3, 2)
            // starts at (2 * 100 + 3) * 4 = 812.
            std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(frame->width) +
                                static_cast<std::size_t>(sx)) *
                               4;
            std::size_t to = (static_cast<std::size_t>(dy) * static_cast<std::size_t>(out->width) +
                              static_cast<std::size_t>(dx)) *
                             4;
            for (int c = 0; c < 3; ++c)
                out->pixels[to + static_cast<std::size_t>(c)] =
                    frame->pixels[from + static_cast<std::size_t>(c)];
            out->pixels[to + 3] = 255;
        }
    out->version = 1;
    return out;
}

} // namespace ks
