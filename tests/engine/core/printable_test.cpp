#include "engine/core/printable.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

TEST(Printable, ControlCharactersAreEscapedAndTextIsKept) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"coins 12 \xc3\xa4 \xe2\x82\xac \xf0\x9f\x8f\x8d",
         "coins 12 \xc3\xa4 \xe2\x82\xac \xf0\x9f\x8f\x8d"},
        {"\x1b[2J", "\\x1B[2J"},
        {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
        {"a\tb\rc\nd\x7f", "a\\x09b\\x0Dc\\x0Ad\\x7F"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\xc2\x9b"
         "31m",
         "\\u009B31m"}, // the one-character CSI, UTF-8 encoded
        {"\x9b"
         "31m \xff \xc3",
         "\\x9B31m \\xFF \\xC3"}, // stray bytes an 8-bit terminal may obey
        {"\xc2\xa0", "\xc2\xa0"}, // a no-break space is text
    };
    for (const Case& c : cases)
        EXPECT_EQ(printable(c.in), c.out) << c.out;
    EXPECT_EQ(printable("line one\nline \x1b two\n", true), "line one\nline \\x1B two\n");
}

} // namespace
} // namespace ks
