#include "engine/render/png_file.h"

#include <gtest/gtest.h>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace ks {
namespace {

TEST(PngFile, APictureIsWrittenAndAFailedWriteOrCloseIsReported) {
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(writePng((dir / "shot.png").string(), 4, 4, pixels, error)) << error;
    EXPECT_EQ(test::readText(dir / "shot.png").substr(1, 3), "PNG");

    // A device that takes no data and a file of the kernel that takes none: both only fail when written.
    for (const char* path : {"/dev/full", "/proc/version"}) {
        error.clear();
        EXPECT_FALSE(writePng(path, 4, 4, pixels, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_FALSE(writePng((dir / "missing" / "shot.png").string(), 4, 4, pixels, error));
    EXPECT_FALSE(writePng((dir / "small.png").string(), 4, 5, pixels, error)) << "the pixels do not fill it";
}

} // namespace
} // namespace ks
