#pragma once
// EventKey<Args...>: the name of an EventBus event together with the types of its arguments, so a
// publisher passes values and a subscriber receives them as parameters (EventBus::push_event and
// subscribe take a key); the payload list underneath stays the bus's. A key converts to its name for
// the name-based calls of tools and tests. EventArg<T> packs a value into a Variant and reads it back:
//
//   int, bool, double   a number (a bool from a bool or a number)
//   Vector2, VariantList a value of that type
//   T*                  an object, cast to T on reading (null when it is none or no T: never a mismatch)
//   std::optional<T>    a trailing argument that may be left out (pushed as nothing when empty)
//
// Reading fails for a missing argument or one of another type; the bus then reports the event and the
// callback and does not call it.
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace lk::game {

template <class... Args>
struct EventKey {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
    friend constexpr bool operator==(const EventKey& key, std::string_view other) {
        return key.name == other;
    }
};

template <class T>
struct EventArg;

template <>
struct EventArg<int> {
    static Variant pack(int value) { return Variant(value); }
    static std::optional<int> read(const Variant& v) {
        return v.is_number() ? std::optional<int>(int(v.to_int())) : std::nullopt;
    }
};

template <>
struct EventArg<bool> {
    static Variant pack(bool value) { return Variant(value); }
    static std::optional<bool> read(const Variant& v) {
        return v.get_bool() || v.is_number() ? std::optional<bool>(v.to_bool()) : std::nullopt;
    }
};

template <>
struct EventArg<double> {
    static Variant pack(double value) { return Variant(value); }
    static std::optional<double> read(const Variant& v) {
        return v.is_number() ? std::optional<double>(v.to_real()) : std::nullopt;
    }
};

template <>
struct EventArg<Vector2> {
    static Variant pack(Vector2 value) { return Variant(value); }
    static std::optional<Vector2> read(const Variant& v) {
        const Vector2* value = v.get_vector2();
        return value ? std::optional<Vector2>(*value) : std::nullopt;
    }
};

template <>
struct EventArg<VariantList> {
    static Variant pack(const VariantList& value) { return Variant(value); }
    static std::optional<VariantList> read(const Variant& v) {
        const VariantList* value = v.get_list();
        return value ? std::optional<VariantList>(*value) : std::nullopt;
    }
};

template <class T>
struct EventArg<T*> {
    static Variant pack(T* value) {
        if constexpr (std::is_convertible_v<T*, const Object*>)
            return Variant(static_cast<const Object*>(value));
        else
            return Variant(dynamic_cast<const Object*>(value));
    }
    static std::optional<T*> read(const Variant& v) { return dynamic_cast<T*>(v.to_object()); }
};

template <class T>
struct EventArg<std::optional<T>> {
    static Variant pack(const std::optional<T>& value) {
        return value ? EventArg<T>::pack(*value) : Variant();
    }
    static std::optional<std::optional<T>> read(const Variant& v) {
        if (v.is_null())
            return std::optional<T>();
        std::optional<T> value = EventArg<T>::read(v);
        return value ? std::optional<std::optional<T>>(value) : std::nullopt;
    }
};

}  // namespace lk::game
