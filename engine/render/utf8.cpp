/*
 * Converts between UTF-8 bytes and code points. Counting, finding offsets, stepping back and
 * sanitising all walk forward from the start through utf8_decode, so they agree on how malformed
 * bytes are split.
 */
#include "engine/render/utf8.h"

namespace lk {

// Needs pos < text.size(), as the first byte is read unchecked. After a malformed sequence pos
// moves one byte only, so the bytes behind a bad lead are tried as leads themselves.
char32_t utf8_decode(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++pos;
        return kReplacementChar;
    }
    // The last continuation byte must lie inside the text: a three-byte lead at 0 in a text of 2
    // bytes gives 0 + 2 >= 2 and is malformed.
    if (pos + size_t(extra) >= text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + size_t(i));
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        // Each continuation byte adds six bits: E4 BD A0 gives 0x4, 0x13D, then 0x4F60.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // The minimum is picked by sequence length: C0 80 decodes to 0, below 0x80, and is refused.
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += size_t(extra) + 1;
    return c;
}

void utf8_append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacementChar;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

size_t utf8_length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n)
        utf8_decode(text, pos);
    return n;
}

size_t utf8_offset(std::string_view text, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index && pos < text.size(); ++i)
        utf8_decode(text, pos);
    return pos;
}

// A pos inside a code point gives that code point's own start: 0 for pos 2 in a leading three-byte
// character.
size_t utf8_previous(std::string_view text, size_t pos) {
    size_t at = 0, previous = 0;
    while (at < pos && at < text.size()) {
        previous = at;
        utf8_decode(text, at);
    }
    return previous;
}

// A bad byte grows to the three bytes of U+FFFD, so the result can outgrow the reserved size.
std::string utf8_sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        utf8_append(out, utf8_decode(text, pos));
    return out;
}

}  // namespace lk
