#pragma once
// Texture: RGBA8 pixels kept on the CPU; the renderer uploads them and re-uploads when `version` changes.
// A gpuOnly texture is the colour of a RenderTexture and has no CPU pixels.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ks {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    /// width x height x 4 bytes, rows from the bottom up.
    std::vector<std::uint8_t> pixels;
    /// Bumped by whoever changes the pixels.
    std::uint32_t version = 0;
    /// Linear filtering (false: nearest).
    bool smooth = true;
    /// The pixels live on the GPU only (a render texture's colour): `pixels` stays empty and the
    /// renderer samples what the camera drew into it.
    bool gpuOnly = false;
    /// When set, fills `pixels` (width x height) the first time they are needed, once: a texture painted by
    /// code costs nothing in a run that never draws it.
    mutable std::function<void(Texture&)> painter;

    /// Runs a waiting painter (the renderer calls this before it uploads the pixels).
    void paintIfWaiting() const {
        if (!painter)
            return;
        auto paint = std::move(painter);
        painter = nullptr;
        // Textures are made as mutable objects and shared as const ones; painting is their late making.
        paint(const_cast<Texture&>(*this));
    }

    /// A texture of one colour.
    static std::shared_ptr<Texture> solid(Vec4 colour, int size = 4);
};

} // namespace ks
