/*
 * Implements the parts of Variant that need its full type: the boxed map, the converting readers,
 * the readable text and equality. Most functions switch on type(), which is the index of the
 * alternative held in data_, so the Type enum and the alternatives must stay in the same order.
 * Lists and maps recurse through to_string() and operator== of their elements.
 */
#include "engine/core/variant.h"

#include <cmath>
#include <cstdio>

namespace lk {

Variant::MapBox::MapBox(VariantMap m) : map_(std::make_unique<VariantMap>(std::move(m))) {}
Variant::MapBox::MapBox(const MapBox& o) : map_(std::make_unique<VariantMap>(*o.map_)) {}
Variant::MapBox& Variant::MapBox::operator=(const MapBox& o) {
    // The new map is built before the old one is released, so assigning a box to itself works.
    map_ = std::make_unique<VariantMap>(*o.map_);
    return *this;
}
Variant::MapBox::~MapBox() = default;

const VariantMap* Variant::get_map() const {
    auto* box = std::get_if<MapBox>(&data_);
    return box ? &box->get() : nullptr;
}

VariantMap* Variant::get_map() {
    auto* box = std::get_if<MapBox>(&data_);
    return box ? &box->get() : nullptr;
}

// Numbers are true when not zero. Texts, lists, null and the other types give the fallback and are
// not tested for emptiness.
bool Variant::to_bool(bool fallback) const {
    switch (type()) {
        case Type::Bool:
            return *get_bool();
        case Type::Int:
            return *get_int() != 0;
        case Type::Real:
            return *get_real() != 0.0;
        default:
            return fallback;
    }
}

int64_t Variant::to_int(int64_t fallback) const {
    switch (type()) {
        case Type::Int:
            return *get_int();
        case Type::Bool:
            return *get_bool() ? 1 : 0;
        case Type::Real: {
            double d = *get_real();
            // 3.0 gives 3, while 2.5, NaN and infinity give the fallback. The bound lies just
            // under 2^63 (about 9.223e18), so the cast cannot overflow.
            if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.2e18)
                return static_cast<int64_t>(d);
            return fallback;
        }
        default:
            return fallback;
    }
}

// Unlike to_int(), a bool is not converted here and gives the fallback. Integers beyond 2^53 may
// be rounded.
double Variant::to_real(double fallback) const {
    switch (type()) {
        case Type::Real:
            return *get_real();
        case Type::Int:
            return static_cast<double>(*get_int());
        default:
            return fallback;
    }
}

Object* Variant::to_object() const {
    auto* ref = std::get_if<WeakRef<Object>>(&data_);
    return ref ? ref->get() : nullptr;
}

namespace {

// Seventeen significant digits are enough for any finite double to read back exactly, so that text
// is the starting point. For 0.1 the loop stops at precision 1 with "0.1" instead of
// 0.10000000000000001. NaN equals nothing, so it keeps the first text.
std::string real_text(double d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", d);
    std::string s = buf;
    // Prefer the shortest text that reads back as the same number.
    for (int precision = 1; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        if (std::strtod(buf, nullptr) == d) {
            s = buf;
            break;
        }
    }
    return s;
}

}  // namespace

std::string Variant::to_string() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return *get_bool() ? "true" : "false";
        case Type::Int:
            return std::to_string(*get_int());
        case Type::Real:
            return real_text(*get_real());
        case Type::String:
            return *get_string();
        case Type::Vector2: {
            auto v = *get_vector2();
            return "(" + real_text(v.x) + ", " + real_text(v.y) + ")";
        }
        case Type::Color: {
            auto c = *get_color();
            return "(" + real_text(c.r) + ", " + real_text(c.g) + ", " + real_text(c.b) + ", " +
                   real_text(c.a) + ")";
        }
        case Type::Object: {
            Object* o = to_object();
            return o ? "<object#" + std::to_string(o->id().index) + ">" : "<freed object>";
        }
        case Type::List: {
            std::string s = "[";
            bool first = true;
            for (const auto& v : *get_list()) {
                if (!first)
                    s += ", ";
                first = false;
                // Nested texts are added without quotes, so the list holding the text "1" and the
                // list holding the integer 1 both read [1].
                s += v.to_string();
            }
            return s + "]";
        }
        case Type::Map: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, v] : *get_map()) {
                if (!first)
                    s += ", ";
                first = false;
                s += k + ": " + v.to_string();
            }
            return s + "}";
        }
    }
    return {};
}

// Types must match first, so the integer 1 and the real 1.0 are not equal.
bool Variant::operator==(const Variant& o) const {
    if (type() != o.type())
        return false;
    switch (type()) {
        case Type::Null:
            return true;
        case Type::Map:
            return *get_map() == *o.get_map();
        case Type::Object:
            return std::get<WeakRef<Object>>(data_) == std::get<WeakRef<Object>>(o.data_);
        default:
            break;
    }
    return std::visit(
        [&o](const auto& a) -> bool {
            using A = std::decay_t<decltype(a)>;
            // The visitor is compiled for each alternative, and MapBox has no operator==, so it
            // needs this branch. The switch above has already answered for these three kinds.
            if constexpr (std::is_same_v<A, MapBox> || std::is_same_v<A, std::monostate> ||
                          std::is_same_v<A, WeakRef<Object>>) {
                return false;
            } else {
                return a == std::get<A>(o.data_);
            }
        },
        data_);
}

}  // namespace lk
