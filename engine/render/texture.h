#pragma once
// Texture: RGBA8 pixels kept on the CPU; the renderer uploads them and re-uploads when `version` changes.
// A gpuOnly texture is the colour of a RenderTexture and has no CPU pixels.
#include <cstdint>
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

    /// A texture of one colour.
    static std::shared_ptr<Texture> solid(Vec4 colour, int size = 4);
};

} // namespace ks
