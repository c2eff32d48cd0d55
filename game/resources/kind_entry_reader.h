#pragma once
// KindEntryReader: reads the keys of one kind's entry in a shipped kind table (the character tables,
// the projectile table), key by key and forgivingly: a missing key leaves its field as it was; a value
// of the wrong type or out of range is reported on the error log as "<context>: <key>: <rule>" and
// leaves the field as it was, so the rest of the entry stands. The tables' own readers add the keys
// of their kinds on top.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace lk::game {

class KindEntryReader {
  public:
    // The "kinds" object of a table {"format": 1, "kinds": {kind number: entry}}; none, reported with
    // the file, when the text is no such table. Other top-level keys are reported and ignored.
    static std::optional<nlohmann::json> kinds_table(std::string_view text, std::string_view file);

    KindEntryReader(const nlohmann::json& object, std::string context)
        : object_(object), context_(std::move(context)) {}

    void report(std::string_view key, std::string_view message) const;
    bool has(std::string_view key) const { return object_.contains(key); }
    const nlohmann::json& at(std::string_view key) const { return object_[std::string(key)]; }
    const std::string& context() const { return context_; }

    void integer(std::string_view key, int& out, int min, int max) const;
    void real(std::string_view key, double& out, double min, double max) const;
    void boolean(std::string_view key, bool& out) const;
    void text(std::string_view key, std::string& out) const;
    // {"position": [x, y], "size": [width, height]}, both given, the size above 0.
    void box(std::string_view key, Vector2& position, Vector2& size) const;

  protected:
    const nlohmann::json& object_;
    std::string context_;
};

}  // namespace lk::game
