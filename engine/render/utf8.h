#pragma once
// UTF-8 helpers for text layout and editing. Malformed bytes decode as U+FFFD one byte at a time, so
// every walk over a text advances and ends.
#include <cstddef>
#include <string>
#include <string_view>

namespace lk {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at byte `pos`; pos moves past it.
char32_t utf8_decode(std::string_view text, size_t& pos);
void utf8_append(std::string& out, char32_t c);
// Code points in the text.
size_t utf8_length(std::string_view text);
// The byte offset of code point number `index` (the text's size when past the end).
size_t utf8_offset(std::string_view text, size_t index);
// The byte offset of the code point before byte `pos` (0 at the start).
size_t utf8_previous(std::string_view text, size_t pos);
// The text with malformed sequences replaced by U+FFFD.
std::string utf8_sanitize(std::string_view text);

}  // namespace lk
