/*
 * Copies SVG text through and edits only the opening tags of gradients. The outer scan finds each
 * such tag and gives it to append_gradient_tag, which walks its attributes twice: once to see
 * whether the units rule out a change, once to replace values. Both levels keep a `copied` offset,
 * the end of the input already written, so whatever lies between two edits comes out byte for
 * byte.
 */
#include "engine/render/svg_gradient_units.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace lk {

namespace {

// The coordinates of <linearGradient> and <radialGradient> measured in the bounding box.
constexpr std::array<std::string_view, 9> kBoxCoordinates = {"x1", "y1", "x2", "y2", "cx",
                                                             "cy", "r",  "fx", "fy"};

// Refers to the tag's text without copying it, so it is valid only as long as that text.
struct Attribute {
    std::string_view name;
    size_t value_begin = 0;  // offsets into the tag
    size_t value_end = 0;
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads the next name="value" of a tag from `pos`; false at the tag's end.
bool next_attribute(std::string_view tag, size_t& pos, Attribute& out) {
    while (pos < tag.size() && (is_space(tag[pos]) || tag[pos] == '/'))
        ++pos;
    const size_t name_begin = pos;
    while (pos < tag.size() && tag[pos] != '=' && !is_space(tag[pos]) && tag[pos] != '/')
        ++pos;
    out.name = tag.substr(name_begin, pos - name_begin);
    out.value_begin = out.value_end = pos;
    while (pos < tag.size() && is_space(tag[pos]))
        ++pos;
    // A name without "=" is returned with an empty value. The tag's own "<linearGradient" comes
    // out this way, as the tag is passed in from its "<".
    if (out.name.empty() || pos >= tag.size() || tag[pos] != '=')
        return !out.name.empty() && pos < tag.size();
    ++pos;
    while (pos < tag.size() && is_space(tag[pos]))
        ++pos;
    // An unquoted value ends the walk; the caller then copies the rest of the tag as it stands.
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\''))
        return false;
    const char quote = tag[pos++];
    const size_t close = tag.find(quote, pos);
    if (close == std::string_view::npos)
        return false;
    out.value_begin = pos;
    out.value_end = close;
    pos = close + 1;
    return true;
}

std::string_view trimmed(std::string_view v) {
    while (!v.empty() && is_space(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && is_space(v.back()))
        v.remove_suffix(1);
    return v;
}

bool is_box_coordinate(std::string_view name) {
    for (std::string_view c : kBoxCoordinates)
        if (c == name)
            return true;
    return false;
}

// Appends the gradient's opening tag with its plain-number coordinates written as percentages.
void append_gradient_tag(std::string_view tag, std::string& out) {
    Attribute a;
    size_t pos = 0;
    // A full pass before anything is written, because gradientUnits may come after the
    // coordinates.
    while (next_attribute(tag, pos, a))
        if (a.name == "gradientUnits" &&
            trimmed(tag.substr(a.value_begin, a.value_end - a.value_begin)) == "userSpaceOnUse") {
            out.append(tag);
            return;
        }
    size_t copied = 0;
    pos = 0;
    while (next_attribute(tag, pos, a)) {
        if (!is_box_coordinate(a.name))
            continue;
        const std::string_view value = trimmed(tag.substr(a.value_begin, a.value_end - a.value_begin));
        double fraction = 0.0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fraction);
        // The number must use up the whole value: "0.5" is converted, while "50%" stops at the
        // percent sign and is kept.
        if (error != std::errc() || end != value.data() + value.size())
            continue;  // has a unit or a percent sign already, or is not a number
        char percent[32];
        std::snprintf(percent, sizeof percent, "%g%%", fraction * 100.0);
        // The value's offsets lie inside the quotes, so the quotes are kept: x2="1" becomes
        // x2="100%".
        out.append(tag.substr(copied, a.value_begin - copied));
        out.append(percent);
        copied = a.value_end;
    }
    out.append(tag.substr(copied));
}

}  // namespace

std::string bounding_box_fractions_as_percent(std::string_view svg) {
    std::string out;
    out.reserve(svg.size() + 64);
    size_t copied = 0;
    for (size_t open = svg.find('<'); open != std::string_view::npos; open = svg.find('<', open + 1)) {
        const std::string_view rest = svg.substr(open + 1);
        // Closing tags have a "/" after the "<" and so do not match.
        const bool gradient = rest.starts_with("linearGradient") || rest.starts_with("radialGradient");
        if (!gradient)
            continue;
        const size_t close = svg.find('>', open);
        if (close == std::string_view::npos)
            break;
        out.append(svg.substr(copied, open - copied));
        append_gradient_tag(svg.substr(open, close - open), out);
        // The ">" itself is not written yet; it begins the next stretch to be copied.
        copied = close;
        open = close;
    }
    // Copies the tail, or the whole input if it had no gradient, or everything from a gradient tag
    // that has no ">".
    out.append(svg.substr(copied));
    return out;
}

}  // namespace lk
