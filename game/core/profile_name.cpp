#include "game/core/profile_name.h"

#include <system_error>

#include "game/core/user_manager.h"

namespace lk::game {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The length of the UTF-8 sequence starting at s[i], or 0 when it is not valid (overlong forms,
// surrogates and values past U+10FFFF included).
size_t utf8_sequence(std::string_view s, size_t i) {
    const auto byte = [&](size_t at) { return at < s.size() ? uint8_t(s[at]) : uint8_t(0); };
    const auto continuation = [&](size_t at) { return (byte(at) & 0xC0) == 0x80; };
    const uint8_t b = byte(i);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return continuation(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const uint8_t lo = b == 0xE0 ? 0xA0 : 0x80;
        const uint8_t hi = b == 0xED ? 0x9F : 0xBF;
        return byte(i + 1) >= lo && byte(i + 1) <= hi && continuation(i + 2) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const uint8_t lo = b == 0xF0 ? 0x90 : 0x80;
        const uint8_t hi = b == 0xF4 ? 0x8F : 0xBF;
        return byte(i + 1) >= lo && byte(i + 1) <= hi && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
    }
    return 0;
}

bool valid_utf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = utf8_sequence(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// C0 controls, DEL and the C1 controls U+0080 to U+009F (C2 80 to C2 9F in UTF-8).
bool has_control_character(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto b = uint8_t(s[i]);
        if (b < 0x20 || b == 0x7F)
            return true;
        if (b == 0xC2 && i + 1 < s.size() && uint8_t(s[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

bool only_digits_and_minus(std::string_view s) {
    for (char c : s) {
        if (!(c >= '0' && c <= '9') && c != '-')
            return false;
    }
    return !s.empty();
}

// One name is the other followed by digits or minus signs: their card-unlock files can read alike.
bool markers_clash(std::string_view a, std::string_view b) {
    if (a.size() > b.size())
        std::swap(a, b);
    return b.starts_with(a) && only_digits_and_minus(b.substr(a.size()));
}

// Whether the part of a file name between "settings" + profile and ".cfg" makes it a marker: a card
// number (possibly negative) or "cardnumber".
bool is_card_marker_middle(std::string_view middle) {
    if (middle == ProfileName::kSlotMarker)
        return true;
    if (middle.starts_with('-'))
        middle.remove_prefix(1);
    if (middle.empty())
        return false;
    for (char c : middle) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool looks_like_marker(std::string_view name) {
    return name.ends_with(ProfileName::kEarlyLevelsMarker) ||
           (name.starts_with(ProfileName::kMarkerPrefix) && name.ends_with(ProfileName::kMarkerSuffix));
}

}  // namespace

std::string ProfileName::trim(std::string_view name) {
    while (!name.empty() && is_blank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && is_blank(name.back()))
        name.remove_suffix(1);
    return std::string(name);
}

std::string ProfileName::folder_refusal(std::string_view name) {
    if (!valid_utf8(name))
        return "用户名含有无效的文字编码";
    if (has_control_character(name))
        return "用户名不能含有控制字符";
    // A leading "." also covers "." and "..", and keeps the folder clear of the hidden temporary files of
    // the saves; the round saves refuse such a name too (ResourceLevelData::is_usable_file_name).
    if (name.find_first_of("/\\") != std::string_view::npos || name.starts_with('.'))
        return "用户名不能含有“/”或“\\”，也不能以“.”开头";
    if (name.size() > kMaxBytes)
        return "用户名过长，最多" + std::to_string(kMaxBytes) + "个字节";
    return {};
}

std::string ProfileName::refusal(std::string_view name, std::span<const std::string> others,
                                 const std::filesystem::path& data_folder) {
    if (std::string why = folder_refusal(name); !why.empty())
        return why;
    bool names_a_file = name == UserManager::kListFileName || looks_like_marker(name);
    if (!names_a_file && !data_folder.empty()) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(data_folder / name, ec);
        names_a_file = !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
    }
    if (names_a_file)
        return "用户名与存档文件夹中的文件名冲突";
    for (const std::string& other : others) {
        if (other != name && markers_clash(name, other))
            return "用户名与已有用户“" + other + "”的标记文件冲突";
    }
    return {};
}

bool ProfileName::is_marker_of(std::string_view file_name, std::string_view profile) {
    if (file_name.size() == profile.size() + kEarlyLevelsMarker.size() && file_name.starts_with(profile) &&
        file_name.ends_with(kEarlyLevelsMarker))
        return true;
    const size_t head = kMarkerPrefix.size() + profile.size();
    if (file_name.size() < head + kMarkerSuffix.size() || !file_name.starts_with(kMarkerPrefix) ||
        file_name.substr(kMarkerPrefix.size(), profile.size()) != profile ||
        !file_name.ends_with(kMarkerSuffix))
        return false;
    return is_card_marker_middle(file_name.substr(head, file_name.size() - head - kMarkerSuffix.size()));
}

std::string ProfileName::renamed_marker(std::string_view file_name, std::string_view from,
                                        std::string_view to) {
    if (file_name.starts_with(kMarkerPrefix) && file_name.ends_with(kMarkerSuffix) &&
        file_name.substr(kMarkerPrefix.size(), from.size()) == from)
        return std::string(kMarkerPrefix) + std::string(to) +
               std::string(file_name.substr(kMarkerPrefix.size() + from.size()));
    return std::string(to) + std::string(file_name.substr(from.size()));
}

}  // namespace lk::game
