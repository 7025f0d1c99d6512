/*
 * Reads and builds UTF-8 text one code point at a time. Counting and cutting both step through
 * next, so they agree on what one character is, and a malformed byte counts as one too. Positions
 * are byte offsets, while counts are code points.
 */
#include "engine/ui/utf8.h"

namespace ks::utf8 {

namespace {

bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

// Needs pos below text.size(), since the lead byte is read unchecked. Each path moves pos by at
// least one byte, so the loops in length and prefix end even on malformed text.
char32_t next(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra == 0) {
        ++pos;
        return lead;
    }
    if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return kInvalid;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for one, two or three extra bytes. C3
    // A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + static_cast<std::size_t>(i));
        if (!continuation(b)) {
            ++pos;
            return kInvalid;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return c;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n)
        next(text, pos);
    return n;
}

std::string prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n)
        next(text, pos);
    return std::string(text.substr(0, pos));
}

void popBack(std::string& text) {
    if (text.empty())
        return;
    std::size_t end = text.size() - 1;
    // Steps back to the lead byte: 61 C3 A9 is cut at index 1.
    while (end > 0 && continuation(static_cast<unsigned char>(text[end])))
        --end;
    text.erase(end);
}

// Values from 0x110000 up append nothing.
void append(std::string& text, char32_t c) {
    auto put = [&](unsigned v) { text.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

} // namespace ks::utf8
