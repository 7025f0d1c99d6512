#include "engine/render/png_file.h"

#include <cstring>

// Static linkage keeps these symbols private to this file, whoever else uses the same header.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace ks {

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels,
              std::string& error) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    // PNG rows run from the top down.
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int row = 0; row < height; ++row)
        std::memcpy(&flipped[static_cast<size_t>(row) * stride],
                    &pixels[static_cast<size_t>(height - 1 - row) * stride], stride);
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(stride))) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

} // namespace ks
