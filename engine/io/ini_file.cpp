/*
 * Reads and writes settings text made of "[section]" headers and "key = value" lines, with values
 * held as typed Variants. parse() walks the text line by line and hands what follows each '=' to a
 * ValueReader, while to_text() turns the sections back into text through append_value. The two
 * halves depend on each other: a change to how values are written needs the matching change in the
 * reader, or saved settings come back with another type or fail to load. set_value refuses names
 * and objects that the text form cannot carry. Lookups and edits search sections_ in order, and
 * that order is also the order of the written text.
 */
#include "engine/io/ini_file.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"

namespace lk {

namespace {

// The outermost value of a line has depth 0 and each bracket adds one, so an item at depth 64 is
// still read and one at depth 65 is refused.
constexpr int kMaxDepth = 64;  // deeper brackets are garbage, and recursion must stay bounded
constexpr std::string_view kBlanks = " \t";
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Strips spaces and tabs only; a carriage return stays, which is why parse() removes it in a step
// of its own. Blank or empty input gives an empty view. The result points into the argument and
// owns nothing.
std::string_view trim(std::string_view s) {
    size_t start = s.find_first_not_of(kBlanks);
    if (start == std::string_view::npos)
        return {};
    return s.substr(start, s.find_last_not_of(kBlanks) - start + 1);
}

bool is_comment_start(char c) {
    return c == ';' || c == '#';
}

// --- writing ---

template <class Real>
void append_real(std::string& out, Real value, bool mark_real) {
    // to_chars gives the shortest text that reads back as the same value, independent of the
    // locale, and that fits easily in 64 characters. With mark_real, 100.0 becomes "100" and then
    // "100.0", while 0.5 and 1e+30 already show they are reals. The 'n' in the search set covers
    // "inf" and "nan", which must not become "inf.0".
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    out += text;
    // "100" would read back as an int.
    if (mark_real && text.find_first_of(".en") == std::string_view::npos)
        out += ".0";
}

// Keeps the text on one line, since parse() splits at line breaks before it looks at quotes. The
// escapes here must stay a subset of those read_quoted knows.
void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        // Compared as unsigned, because a plain char may be signed and bytes from 0x80 up would
        // then count as below 0x20. This way UTF-8 text passes through unchanged.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Two hex digits are written in every case, as read_quoted demands: byte 0x1b
                    // becomes \x1b and byte 0x07 becomes \x07.
                    out += "\\x";
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Appends the value in the form ValueReader reads back, calling itself for the items of lists and
// maps.
void append_value(std::string& out, const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Null:
        case Variant::Type::Object:  // refused by set_value; never reached
            out += "null";
            break;
        case Variant::Type::Bool:
            out += *value.get_bool() ? "true" : "false";
            break;
        case Variant::Type::Int:
            out += std::to_string(*value.get_int());
            break;
        case Variant::Type::Real:
            append_real(out, *value.get_real(), true);
            break;
        case Variant::Type::String:
            // Quoted even when it looks harmless: the text "true" or "12" without quotes would
            // come back as a bool or an int.
            append_quoted(out, *value.get_string());
            break;
        case Variant::Type::Vector2: {
            Vector2 v = *value.get_vector2();
            out += "Vector2(";
            append_real(out, v.x, true);
            out += ", ";
            append_real(out, v.y, true);
            out += ')';
            break;
        }
        case Variant::Type::Color: {
            Color c = *value.get_color();
            out += "Color(";
            for (float component : {c.r, c.g, c.b, c.a}) {
                // The last character tells whether this is the first component, so no separate
                // flag is needed. Lists and maps do the same with their own bracket; it works
                // because no written value ends in an opening bracket.
                if (out.back() != '(')
                    out += ", ";
                // No ".0" is needed here, because read_number parses a component as a real in any
                // case: white is written as Color(1, 1, 1, 1).
                append_real(out, component, false);
            }
            out += ')';
            break;
        }
        case Variant::Type::List: {
            out += '[';
            for (const Variant& item : *value.get_list()) {
                if (out.back() != '[')
                    out += ", ";
                append_value(out, item);
            }
            out += ']';
            break;
        }
        case Variant::Type::Map: {
            out += '{';
            for (const auto& [key, item] : *value.get_map()) {
                if (out.back() != '{')
                    out += ", ";
                append_quoted(out, key);
                out += ": ";
                append_value(out, item);
            }
            out += '}';
            break;
        }
    }
}

// Looks through nested lists and maps too, so an object deep inside a value is found before
// append_value would turn it into "null".
bool holds_object(const Variant& value) {
    if (value.type() == Variant::Type::Object)
        return true;
    if (const VariantList* list = value.get_list())
        return std::any_of(list->begin(), list->end(), holds_object);
    if (const VariantMap* map = value.get_map()) {
        return std::any_of(map->begin(), map->end(),
                           [](const auto& entry) { return holds_object(entry.second); });
    }
    return false;
}

bool has_line_break(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A key is written bare, so it must survive parse() unchanged. Outer blanks would be trimmed, '='
// would end the key early, a line break would split the line, and a leading '[', ';' or '#' would
// make the line a header or a comment.
bool is_writable_key(std::string_view key) {
    return !key.empty() && trim(key) == key && key.find('=') == std::string_view::npos &&
           !has_line_break(key) && key.front() != '[' && !is_comment_start(key.front());
}

// The header ends at the first ']', so the name cannot contain one. The empty name passes: it
// stands for the keys before any header.
bool is_writable_section(std::string_view name) {
    return trim(name) == name && name.find(']') == std::string_view::npos && !has_line_break(name);
}

// --- reading ---

// An unquoted word: a number, true/false/null, or else the text itself.
Variant read_scalar(std::string_view word) {
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    if (word == "null")
        return Variant();
    // The number must use up the whole word, so "12px" stays text. The integer is tried first,
    // which makes "12" an int and "12.0" a real. A whole number too big for int64_t, such as
    // 9223372036854775808, fails here and is then read as a real.
    const char* end = word.data() + word.size();
    int64_t integer = 0;
    if (auto [ptr, ec] = std::from_chars(word.data(), end, integer); ec == std::errc() && ptr == end)
        return integer;
    double real = 0.0;
    if (auto [ptr, ec] = std::from_chars(word.data(), end, real); ec == std::errc() && ptr == end)
        return real;
    // Whatever is no number ends here as text, including "+5", since from_chars takes no leading
    // plus, and "1e999", which is out of range for a double.
    return std::string(word);
}

// Reads one value from a line; errors become the text of `error`.
class ValueReader {
  public:
    // Keeps only a view, so the text must outlive the reader. The caller trims it first, as
    // starts_structured looks at the very first character.
    explicit ValueReader(std::string_view text) : text_(text) {}

    // Reads the whole text after '='. An empty one, as in "name =", gives an empty string and not
    // null.
    bool read_line_value(Variant& out) {
        if (text_.empty()) {
            out = std::string();
            return true;
        }
        // A plain value takes the rest of the line, so "title = a ; b" gives the text "a ; b". A
        // comment after the value is recognised only behind a quoted or bracketed one.
        if (!starts_structured()) {
            out = read_scalar(text_);
            return true;
        }
        if (!read_value(out, 0))
            return false;
        skip_blanks();
        if (pos_ < text_.size() && !is_comment_start(text_[pos_]))
            return fail("unexpected text after the value");
        return true;
    }

    const std::string& error() const { return error_; }

  private:
    // Returns false so that callers can write "return fail(...)" and pass the failure straight up.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    std::string_view rest() const { return text_.substr(pos_); }
    bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skip_blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }

    // Text that merely begins like one of these forms has to be quoted in the file: an unquoted
    // "[draft] notes" is read as a list and then refused for the text after it.
    bool starts_structured() const {
        std::string_view r = rest();
        return r.starts_with('"') || r.starts_with('[') || r.starts_with('{') || r.starts_with("Vector2(") ||
               r.starts_with("Color(");
    }

    bool expect(char c) {
        skip_blanks();
        if (!at(c))
            return fail(std::string("expected '") + c + "'");
        ++pos_;
        return true;
    }

    // An unquoted word ending before one of `stops`, trimmed.
    std::string_view read_word(std::string_view stops) {
        // find_first_of gives npos when no stop follows, and min turns that into the end of the
        // text. The stop character itself is left for the caller to check.
        size_t end = std::min(text_.find_first_of(stops, pos_), text_.size());
        std::string_view word = trim(text_.substr(pos_, end - pos_));
        pos_ = end;
        return word;
    }

    // Reads one value at pos_ and leaves pos_ just behind it. The depth check comes before any
    // recursion, so a line of thousands of '[' fails with an error and does not exhaust the stack.
    bool read_value(Variant& out, int depth) {
        if (depth > kMaxDepth)
            return fail("values nested too deeply");
        skip_blanks();
        if (at('"')) {
            std::string text;
            if (!read_quoted(text))
                return false;
            out = std::move(text);
            return true;
        }
        if (at('['))
            return read_list(out, depth);
        if (at('{'))
            return read_map(out, depth);
        if (rest().starts_with("Vector2(")) {
            // Steps over the 8 characters of "Vector2(". Each read_number stops before the ',' or
            // ')' that the next expect takes.
            pos_ += 8;
            Vector2 v;
            if (!read_number(v.x) || !expect(',') || !read_number(v.y) || !expect(')'))
                return false;
            out = v;
            return true;
        }
        if (rest().starts_with("Color("))
            return read_color(out);
        // Only items inside a list or map get here, since read_line_value handles a plain
        // top-level value itself. Both closing brackets end a word, so an item containing ',', ']'
        // or '}' must be quoted.
        std::string_view word = read_word(",]}");
        if (word.empty())
            return fail("missing value");
        out = read_scalar(word);
        return true;
    }

    // Expects pos_ on the opening quote and leaves it behind the closing one. Text is added to
    // `out` as it goes, so after a failure `out` holds a part of it.
    bool read_quoted(std::string& out) {
        ++pos_;  // the opening quote
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as unterminated
            // text.
            if (pos_ >= text_.size())
                break;
            char escape = text_[pos_++];
            switch (escape) {
                case '"':
                case '\\':
                    out += escape;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'x': {
                    unsigned byte = 0;
                    const char* digits = text_.data() + pos_;
                    // The range is cut to what is left of the text, and exactly two digits must be
                    // used: \x41 gives 'A', while \x4 before a quote is refused. The type is
                    // unsigned, so from_chars does not accept a minus sign as one of the two
                    // characters.
                    auto [ptr, ec] =
                        std::from_chars(digits, digits + std::min<size_t>(2, text_.size() - pos_), byte, 16);
                    if (ec != std::errc() || ptr != digits + 2)
                        return fail("expected two hex digits after \\x");
                    pos_ += 2;
                    out += static_cast<char>(byte);
                    break;
                }
                default:
                    return fail(std::string("unknown escape \\") + escape);
            }
        }
        return fail("unterminated quoted text");
    }

    // Items separated by ',' up to `close`; a trailing comma is allowed.
    template <class ReadItem>
    bool read_items(char close, ReadItem read_item) {
        // read_item must use up text or fail, which is what ends the loop on broken input. "[1,
        // 2,]" gives two items, "[,]" fails with "missing value" and "[1" for want of a ',' or
        // ']'.
        ++pos_;  // the opening bracket
        for (;;) {
            skip_blanks();
            if (at(close))
                break;
            if (!read_item())
                return false;
            skip_blanks();
            if (at(',')) {
                ++pos_;
            } else if (!at(close)) {
                return fail(std::string("expected ',' or '") + close + "'");
            }
        }
        ++pos_;
        return true;
    }

    bool read_list(Variant& out, int depth) {
        VariantList list;
        bool ok = read_items(']', [&] {
            Variant item;
            if (!read_value(item, depth + 1))
                return false;
            list.push_back(std::move(item));
            return true;
        });
        // Set on failure too, with the items read so far; the callers go by the returned bool.
        out = std::move(list);
        return ok;
    }

    bool read_map(Variant& out, int depth) {
        VariantMap map;
        bool ok = read_items('}', [&] {
            std::string key;
            if (at('"')) {
                if (!read_quoted(key))
                    return false;
            } else {
                // An unquoted key stays text even if it looks like a number, so {1: a} has the key
                // "1". A key holding ':', ',' or '}' needs quotes.
                key = read_word(":,}");
                if (key.empty())
                    return fail("missing key");
            }
            Variant item;
            if (!expect(':') || !read_value(item, depth + 1))
                return false;
            // When a key comes twice in one map, the later value wins, as it does for keys of a
            // section.
            map.insert_or_assign(std::move(key), std::move(item));
            return true;
        });
        out = std::move(map);
        return ok;
    }

    template <class Real>
    bool read_number(Real& out) {
        // Stops at ',' or ')' and asks for a number filling the whole word, so "1 2" and "1px" are
        // refused.
        std::string_view word = read_word(",)");
        const char* end = word.data() + word.size();
        auto [ptr, ec] = std::from_chars(word.data(), end, out);
        if (word.empty() || ec != std::errc() || ptr != end)
            return fail("expected a number");
        return true;
    }

    bool read_color(Variant& out) {
        // Steps over the 6 characters of "Color(".
        pos_ += 6;
        Color c;
        if (!read_number(c.r) || !expect(',') || !read_number(c.g) || !expect(',') || !read_number(c.b))
            return false;
        // Alpha is optional: Color(1, 0, 0) leaves c.a at the default of Color. read_number has
        // stopped right at the ',' if there is one, so the comma is stepped over before the fourth
        // number is read.
        if (at(',') && (++pos_, !read_number(c.a)))
            return false;
        if (!expect(')'))
            return false;
        out = c;
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

// Replaces the whole content with what the text says, or on the first bad line returns an error
// with its number and leaves the current content as it was.
Status IniFile::parse(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());  // a byte-order mark from some editors
    // Everything is collected here and moved into sections_ at the very end, so an early return
    // cannot leave half a file behind.
    IniFile parsed;
    // Where each section and key stands, so that a file of many keys still reads in linear time.
    std::unordered_map<std::string_view, size_t> section_at;
    std::vector<std::unordered_map<std::string_view, size_t>> key_at;
    // Names are views into `text`. The section "" can only come first: only keys before any header are in it.
    const auto section_index = [&](std::string_view name) {
        // sections_ and key_at grow together, so one index serves both. A header seen again
        // returns the first section's index, and its keys join that section.
        const auto [found, added] = section_at.try_emplace(name, parsed.sections_.size());
        if (added) {
            parsed.sections_.push_back(Section{std::string(name), {}});
            key_at.emplace_back();
        }
        return found->second;
    };
    std::string_view section;  // keys before any header belong to ""
    size_t line_number = 0;
    // With "<=" a text ending in a line break gets one more, empty line, which is skipped. Without
    // a final break, start becomes size + 1 after the last line and the loop ends.
    for (size_t start = 0; start <= text.size(); ++line_number) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        // Handles "\r\n" line ends. The second trim is needed for blanks before the '\r', which
        // the first one could not reach.
        if (line.ends_with('\r'))
            line = trim(line.substr(0, line.size() - 1));
        if (line.empty() || is_comment_start(line.front()))
            continue;
        auto failure = [&](std::string_view message) {
            return Status(Error{"line " + std::to_string(line_number + 1) + ": " + std::string(message)});
        };
        if (line.front() == '[') {
            size_t close = line.find(']');
            if (close == std::string_view::npos)
                return failure("expected ']' after the section name");
            std::string_view after = trim(line.substr(close + 1));
            if (!after.empty() && !is_comment_start(after.front())) {
                return failure("unexpected text after the section header");
            }
            std::string_view name = trim(line.substr(1, close - 1));
            if (name.empty())
                return failure("empty section name");
            // Registers the section even if no key follows, so an empty section survives loading
            // and saving.
            section_index(name);
            section = name;
            continue;
        }
        // Only the first '=' splits the line, so "url = a=b" has the key "url" and the value
        // "a=b".
        size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return failure("expected \"key = value\"");
        std::string_view key = trim(line.substr(0, equals));
        if (key.empty())
            return failure("empty key");
        ValueReader reader(trim(line.substr(equals + 1)));
        Variant value;
        if (!reader.read_line_value(value))
            return failure(reader.error());
        // Looked up for each key and not at the start, so the section "" comes into being only
        // when a key really stands before the first header.
        const size_t at = section_index(section);
        auto& entries = parsed.sections_[at].entries;
        // entries.size() is the place the new entry will take. A repeated key keeps its first
        // place and gets the last value: a=1, b=2, a=3 gives a=3, b=2.
        if (const auto [found, added] = key_at[at].try_emplace(key, entries.size()); added)
            entries.emplace_back(std::string(key), std::move(value));
        else
            entries[found->second].second = std::move(value);
    }
    sections_ = std::move(parsed.sections_);
    return {};
}

// A failed load, whether in reading or in parsing, leaves the current content unchanged.
Status IniFile::load(const std::filesystem::path& path) {
    Result<std::string> text = read_file(path, kMaxDataFileBytes);
    if (!text)
        return Error{text.error()};
    // Parse errors know only the line, so the path is put in front here; the error of read_file
    // already names it.
    if (Status parsed = parse(*text); !parsed)
        return Error{path.string() + ": " + parsed.error()};
    return {};
}

// Comments and layout of a loaded file are not kept, because parse() does not store them; saving
// writes sections, keys and values only.
Status IniFile::save(const std::filesystem::path& path) const {
    return write_file_atomic(path, to_text());
}

// Writes sections and keys in stored order. The section "" has no header, so it has to be the
// first one; section_for and parse() see to that.
std::string IniFile::to_text() const {
    std::string out;
    // Reading drops one byte-order mark at the start, so a first key that opens with one gets another.
    if (!sections_.empty() && sections_.front().name.empty() && !sections_.front().entries.empty() &&
        sections_.front().entries.front().first.starts_with(kByteOrderMark))
        out += kByteOrderMark;
    for (const Section& section : sections_) {
        if (!section.name.empty()) {
            // A blank line separates sections, but none is put at the top of the text.
            if (!out.empty())
                out += '\n';
            out += '[' + section.name + "]\n";
        }
        for (const auto& [key, value] : section.entries) {
            out += key;
            out += " = ";
            append_value(out, value);
            out += '\n';
        }
    }
    return out;
}

bool IniFile::has_section(std::string_view section) const {
    return find_section(section) != nullptr;
}

bool IniFile::has_key(std::string_view section, std::string_view key) const {
    const Section* s = find_section(section);
    return s &&
           std::any_of(s->entries.begin(), s->entries.end(), [&](const auto& e) { return e.first == key; });
}

// The fallback is for a missing section or key only: a key stored as null gives null. The result
// is a copy, so changing it does not touch the file's content.
Variant IniFile::get_value(std::string_view section, std::string_view key, Variant fallback) const {
    if (const Section* s = find_section(section)) {
        for (const auto& [k, value] : s->entries) {
            if (k == key)
                return value;
        }
    }
    return fallback;
}

// Names and value are checked before section_for, which would create a missing section. An
// existing key keeps its place in the written order; a new one goes to the end of its section.
void IniFile::set_value(std::string_view section, std::string_view key, Variant value) {
    LK_FAIL_COND(!is_writable_section(section),
                 "section name \"" + std::string(section) + "\" cannot be written");
    LK_FAIL_COND(!is_writable_key(key), "key \"" + std::string(key) + "\" cannot be written");
    LK_FAIL_COND(holds_object(value), "an object cannot be written to a settings file");
    Section& s = section_for(section);
    for (auto& [k, v] : s.entries) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    s.entries.emplace_back(std::string(key), std::move(value));
}

void IniFile::erase_section(std::string_view section) {
    std::erase_if(sections_, [&](const Section& s) { return s.name == section; });
}

// The section stays even when its last key goes, and its header is still written. A missing
// section or key is no error.
void IniFile::erase_key(std::string_view section, std::string_view key) {
    if (Section* s = find_section(section))
        std::erase_if(s->entries, [&](const auto& e) { return e.first == key; });
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_)
        names.push_back(s.name);
    return names;
}

// A missing section and one without keys both give an empty list; has_section tells them apart.
std::vector<std::string> IniFile::section_keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = find_section(section)) {
        for (const auto& entry : s->entries)
            keys.push_back(entry.first);
    }
    return keys;
}

// Returns a pointer into sections_, or null if there is no such section. Adding or erasing
// sections can make the pointer invalid, so use it at once and do not keep it.
const IniFile::Section* IniFile::find_section(std::string_view name) const {
    auto it =
        std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == name; });
    return it == sections_.end() ? nullptr : &*it;
}

IniFile::Section* IniFile::find_section(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself for ever.
    // Casting const away is fine because *this is not const here.
    return const_cast<Section*>(std::as_const(*this).find_section(name));
}

// Finds the section or creates it empty. A new named section goes to the end, while "" goes to the
// front, since its keys written after a header would be read back as that section's.
IniFile::Section& IniFile::section_for(std::string_view name) {
    if (Section* s = find_section(name))
        return *s;
    // The section "" has no header, so it can only come first in the text.
    auto at = name.empty() ? sections_.begin() : sections_.end();
    return *sections_.insert(at, Section{std::string(name), {}});
}

}  // namespace lk
