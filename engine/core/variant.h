#pragma once
// Variant: the dynamically typed value of event payloads, method calls by name and loaded data.
// Lists and maps have value semantics (copies are deep). Map keys are texts.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace lk {

class Variant;
using VariantList = std::vector<Variant>;
using VariantMap = std::map<std::string, Variant, std::less<>>;

class Variant {
  public:
    enum class Type { Null, Bool, Int, Real, String, Vector2, Color, Object, List, Map };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : data_(v) {}
    Variant(int v) : data_(int64_t(v)) {}
    Variant(int64_t v) : data_(v) {}
    Variant(uint32_t v) : data_(int64_t(v)) {}
    Variant(double v) : data_(v) {}
    Variant(float v) : data_(double(v)) {}
    Variant(const char* v) : data_(std::string(v)) {}
    Variant(std::string v) : data_(std::move(v)) {}
    Variant(std::string_view v) : data_(std::string(v)) {}
    Variant(Vector2 v) : data_(v) {}
    Variant(Color v) : data_(v) {}
    Variant(const Object* o) : data_(WeakRef<Object>(o)) {}
    Variant(WeakRef<Object> o) : data_(o) {}
    Variant(VariantList v) : data_(std::move(v)) {}
    Variant(VariantMap v) : data_(MapBox(std::move(v))) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool is_null() const { return type() == Type::Null; }
    bool is_number() const { return type() == Type::Int || type() == Type::Real; }

    // Exact accessors: null when the type differs.
    const bool* get_bool() const { return std::get_if<bool>(&data_); }
    const int64_t* get_int() const { return std::get_if<int64_t>(&data_); }
    const double* get_real() const { return std::get_if<double>(&data_); }
    const std::string* get_string() const { return std::get_if<std::string>(&data_); }
    const Vector2* get_vector2() const { return std::get_if<Vector2>(&data_); }
    const Color* get_color() const { return std::get_if<Color>(&data_); }
    const VariantList* get_list() const { return std::get_if<VariantList>(&data_); }
    VariantList* get_list() { return std::get_if<VariantList>(&data_); }
    const VariantMap* get_map() const;
    VariantMap* get_map();

    // Converting readers with a fallback. to_int accepts a real only when it is whole, since numbers
    // read back from JSON come back as reals.
    bool to_bool(bool fallback = false) const;
    int64_t to_int(int64_t fallback = 0) const;
    double to_real(double fallback = 0.0) const;
    std::string to_string() const;  // readable form of any value
    Object* to_object() const;

    bool operator==(const Variant& o) const;

  private:
    class MapBox {
      public:
        explicit MapBox(VariantMap m);
        MapBox(const MapBox& o);
        MapBox(MapBox&&) noexcept = default;
        MapBox& operator=(const MapBox& o);
        MapBox& operator=(MapBox&&) noexcept = default;
        ~MapBox();
        VariantMap& get() { return *map_; }
        const VariantMap& get() const { return *map_; }

      private:
        std::unique_ptr<VariantMap> map_;
    };

    std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Color, WeakRef<Object>,
                 VariantList, MapBox>
        data_;
};

}  // namespace lk
