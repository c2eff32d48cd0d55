#pragma once
// RecordReader: reads the keys of one JSON object of a data record (a level, a dialog, a round save) into
// typed fields, checking each value as it goes. Records are pure data: every value is a boolean, a
// number, a text or a list or map of them; kinds and enumerations are stored by number.
//
// The first fault stops the reading and is kept as the error, worded "<where>: <key>: <rule>" where
// `where` names the file (and the nesting inside it), so a refused file tells its author what to fix.
// A missing key leaves its field at its default. Keys the record does not know are ignored with a
// warning when the reading is finished (warn_unknown_keys).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class RecordReader {
  public:
    // A reader of one value, for lists and maps; `where` names the value in its error.
    template <class T>
    using Parse = std::function<Result<T>(const nlohmann::json& value, const std::string& where)>;

    // A value that is not an object is refused at once ("<where>: expected a JSON object").
    RecordReader(const nlohmann::json& object, std::string where);

    const std::string& where() const { return where_; }
    bool failed() const { return error_.has_value(); }
    // The first fault, or success.
    Status status() const;

    // The key's value, marked as known; null when the key is missing or the reading has failed.
    const nlohmann::json* take(std::string_view key);
    // Refuses the record: "<where>: <key>: <rule>".
    void fail(std::string_view key, std::string_view rule);
    // Refuses the record when the key is missing ("<where>: <key>: missing").
    void require(std::string_view key);
    // Marks keys as known without reading them (fields that a file may carry but that are not read).
    void ignore(std::string_view key) { known_.emplace(key); }

    // Reads the key with a value reader; a missing key leaves `out` as it was.
    template <class T>
    void read(std::string_view key, T& out, const Parse<T>& parse) {
        const nlohmann::json* value = take(key);
        if (!value)
            return;
        Result<T> parsed = parse(*value, where_ + ": " + std::string(key));
        if (!parsed) {
            error_ = parsed.error();
            return;
        }
        out = std::move(*parsed);
    }

    // Prints "warning: <where>: <key>: unknown key, ignored" for every key nobody took.
    void warn_unknown_keys() const;
    // Refuses the record for the first key nobody took ("<where>: <key>: unknown key"), for records
    // that must not carry keys their reader does not know.
    void refuse_unknown_keys();

    // Value readers. Numbers must be whole where integers are wanted (3.0 passes for 3).
    static Parse<bool> boolean();
    static Parse<int> integer(int64_t min, int64_t max, std::string_view rule);
    static Parse<double> real(double min, double max, std::string_view rule);
    static Parse<std::string> text();
    // A kind by its number; Null (0) only where it means "none".
    enum class NullKind { Allowed, Refused };
    static Parse<PlantType> plant_kind(NullKind null = NullKind::Allowed);
    static Parse<ZombieType> zombie_kind(NullKind null = NullKind::Allowed);
    // A number 0..max as the enumeration E.
    template <class E>
    static Parse<E> enumeration(int max, std::string_view what) {
        Parse<int> number = integer(0, max, "expected " + std::string(what) + " 0 to " + std::to_string(max));
        return [number](const nlohmann::json& value, const std::string& where) -> Result<E> {
            Result<int> n = number(value, where);
            if (!n)
                return Error{n.error()};
            return static_cast<E>(*n);
        };
    }
    template <class T>
    static Parse<std::vector<T>> list(Parse<T> element) {
        return [element](const nlohmann::json& value, const std::string& where) -> Result<std::vector<T>> {
            if (!value.is_array())
                return Error{where + ": expected a list"};
            std::vector<T> out;
            out.reserve(value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                Result<T> e = element(value[i], where + "[" + std::to_string(i) + "]");
                if (!e)
                    return Error{e.error()};
                out.push_back(std::move(*e));
            }
            return out;
        };
    }
    // A list of exactly N integers, each within [min, max].
    template <size_t N>
    static Parse<std::array<int, N>> ints(int64_t min, int64_t max, std::string_view rule) {
        Parse<int> number = integer(min, max, rule);
        return [number](const nlohmann::json& value, const std::string& where) -> Result<std::array<int, N>> {
            if (!value.is_array() || value.size() != N)
                return Error{where + ": expected a list of " + std::to_string(N) + " integers"};
            std::array<int, N> out{};
            for (size_t i = 0; i < N; ++i) {
                Result<int> n = number(value[i], where + "[" + std::to_string(i) + "]");
                if (!n)
                    return Error{n.error()};
                out[i] = *n;
            }
            return out;
        };
    }
    // A JSON object as a map; object keys are texts, so numeric keys ("36" for a kind) are read by
    // parsing the key text as a JSON value.
    template <class K, class V>
    static Parse<std::map<K, V>> map(Parse<K> key, Parse<V> element) {
        return
            [key, element](const nlohmann::json& value, const std::string& where) -> Result<std::map<K, V>> {
                if (!value.is_object())
                    return Error{where + ": expected an object"};
                std::map<K, V> out;
                for (const auto& [name, item] : value.items()) {
                    const std::string at = where + ": " + name;
                    Result<K> k = key(key_value(name), at);
                    if (!k)
                        return Error{k.error()};
                    Result<V> v = element(item, at);
                    if (!v)
                        return Error{v.error()};
                    if (!out.emplace(std::move(*k), std::move(*v)).second)
                        return Error{at + ": the same entry is given twice"};
                }
                return out;
            };
    }

  private:
    // A map key as a value: a number when the text is one, else the text itself.
    static nlohmann::json key_value(const std::string& name);

    const nlohmann::json& object_;
    std::string where_;
    std::optional<std::string> error_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace lk::game
