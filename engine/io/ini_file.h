#pragma once
// IniFile: the small settings files of the data folder. Sections and keys keep their order. Values are
// written in a typed form that reads back exactly:
//   text          "quoted, with \" \\ \n \t \r and \xHH escapes"   (other bytes, UTF-8 included, as they are)
//   bool, null    true  false  null
//   int, real     42  2.5  100.0  1e+30  -inf  nan   (a real always shows '.', 'e', inf or nan)
//   Vector2       Vector2(1.0, 2.5)
//   Color         Color(1, 0.5, 0, 1)                (alpha may be left out and is then 1)
//   list, map     [1, "a b", [2.0]]  {"key": 1, "other": "x"}
// Reading is lenient: an unquoted value is a number, true/false/null, or else its trimmed text as it is;
// the same holds for unquoted items of lists and maps. Lines starting with ';' or '#' are comments, and a
// comment may also follow a quoted or bracketed value; comments are not kept. Keys before the first
// section header belong to the section "", which is written first and without a header. A key given twice
// keeps its first place and its last value. One byte-order mark at the start is skipped; the writer adds
// one when the first key opens with those bytes, so that the key reads back whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/variant.h"

namespace lk {

class IniFile {
  public:
    // Replaces the content. On error ("line 3: ...") the content is left as it was.
    Status parse(std::string_view text);
    // As parse, for a file; errors name the file.
    Status load(const std::filesystem::path& path);
    // Writes to_text() with an atomic write.
    Status save(const std::filesystem::path& path) const;
    std::string to_text() const;

    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const;
    Variant get_value(std::string_view section, std::string_view key, Variant fallback = {}) const;
    // Refuses, with a report, a section or key that would not read back (empty key, '=', line breaks,
    // blanks at either end, a leading '[', ';' or '#') and values holding objects.
    void set_value(std::string_view section, std::string_view key, Variant value);
    void erase_section(std::string_view section);
    void erase_key(std::string_view section, std::string_view key);
    std::vector<std::string> sections() const;
    std::vector<std::string> section_keys(std::string_view section) const;
    void clear() { sections_.clear(); }

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, Variant>> entries;
    };

    Section* find_section(std::string_view name);
    const Section* find_section(std::string_view name) const;
    Section& section_for(std::string_view name);

    std::vector<Section> sections_;
};

}  // namespace lk
