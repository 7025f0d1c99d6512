/*
 * Copies text into a new string, swapping control characters for visible escapes. Bytes from 0x80
 * up go through sequenceLength, which decides whether they form a character to copy whole or a
 * stray byte to escape alone. Each pass of the loop consumes at least one byte, so malformed input
 * still ends.
 */
#include "engine/core/printable.h"

#include <cstdio>

namespace ks {

namespace {

// Length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are not one.
size_t sequenceLength(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    // Leads 0xF5 and above land in the 3-byte arm here; the next test turns them away, along with
    // a sequence cut off by the end of the text.
    size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

void appendEscape(std::string& out, const char* format, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

} // namespace

std::string printable(std::string_view text, bool keepNewlines) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n' && keepNewlines) {
            out += '\n';
            ++i;
        } else if (byte < 0x20 || byte == 0x7F) {
            appendEscape(out, "\\x%02X", byte);
            ++i;
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
        } else if (size_t length = sequenceLength(text, i); length == 0) {
            // A stray byte: an 8-bit terminal may take 0x80 to 0x9F as a control.
            appendEscape(out, "\\x%02X", byte);
            ++i;
        } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // After a 0xC2 lead the second byte equals the code point: C2 85 is U+0085.
            appendEscape(out, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

} // namespace ks
