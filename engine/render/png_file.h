#pragma once
// Writing RGBA pictures as PNG files (screenshots).
#include <cstdint>
#include <string>
#include <vector>

namespace ks {

/// Writes `width` x `height` RGBA8 pixels (rows from the bottom up) to `path`; false with `error` set
/// when the size or pixel count is wrong or the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels,
              std::string& error);

} // namespace ks
