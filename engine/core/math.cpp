/*
 * Parses hex colour text into float channels.
 */
#include "engine/core/math.h"

#include <cstring>

namespace lk {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Color::from_html(const char* text, Color& out) {
    if (text == nullptr)
        return false;
    if (*text == '#')
        ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8)
        return false;
    // Alpha stays 1 when only six digits are given. "#ff8000" becomes 1, 128/255 (about 0.502), 0
    // and 1. Results collect here, so a bad digit late in the text leaves out untouched.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hex_digit(text[2 * i]), lo = hex_digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace lk
