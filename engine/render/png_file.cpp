#include "engine/render/png_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Static linkage keeps these symbols private to this file, whoever else uses the same header.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace ks {

namespace {

// Every write and the close are checked: a full disk or a file that takes no data (/dev/full, /proc)
// must not pass for a written picture.
bool writeWhole(const std::string& path, const std::string& bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open '" + path + "': " + std::strerror(errno);
        return false;
    }
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = "cannot write '" + path + "': " + std::strerror(n < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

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
    std::string encoded;
    auto collect = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(collect, &encoded, width, height, 4, flipped.data(),
                                static_cast<int>(stride))) {
        error = "cannot encode the picture";
        return false;
    }
    return writeWhole(path, encoded, error);
}

} // namespace ks
