/*
 * Compares two IniFile objects from the top down: the section lists, each section's key list, then
 * each value, recursing into lists and maps. The names are compared as ordered sequences, so the
 * same keys in another order count as different. The first mismatch ends the walk with false.
 */
#pragma once
// Whether two settings files hold the same sections, keys and values in the same order. Reals compare
// by value, with NaN equal to NaN, since a NaN written and read back is still a NaN.
#include <cmath>

#include "engine/io/ini_file.h"

namespace lk::fuzz {

inline bool same_real(double a, double b) {
    // Plain == would call a NaN unequal to its own copy; -0.0 and 0.0 count as the same.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

inline bool same_value(const Variant& a, const Variant& b) {
    // The getters below are dereferenced unchecked, which relies on both sides having the type the
    // switch selects.
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
        case Variant::Type::Real:
            return same_real(*a.get_real(), *b.get_real());
        case Variant::Type::Vector2:
            return same_real(a.get_vector2()->x, b.get_vector2()->x) &&
                   same_real(a.get_vector2()->y, b.get_vector2()->y);
        case Variant::Type::Color: {
            const Color& x = *a.get_color();
            const Color& y = *b.get_color();
            return same_real(x.r, y.r) && same_real(x.g, y.g) && same_real(x.b, y.b) && same_real(x.a, y.a);
        }
        case Variant::Type::List: {
            const VariantList& x = *a.get_list();
            const VariantList& y = *b.get_list();
            if (x.size() != y.size())
                return false;
            for (size_t i = 0; i < x.size(); ++i) {
                // Recursing instead of using == on the lists lets a nested NaN, as in [1.0, NaN],
                // match its copy.
                if (!same_value(x[i], y[i]))
                    return false;
            }
            return true;
        }
        case Variant::Type::Map: {
            const VariantMap& x = *a.get_map();
            const VariantMap& y = *b.get_map();
            if (x.size() != y.size())
                return false;
            // The sizes are equal here, so testing one iterator for the end bounds both.
            for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
                if (i->first != j->first || !same_value(i->second, j->second))
                    return false;
            }
            return true;
        }
        default:
            return a == b;
    }
}

inline bool same_ini(const IniFile& a, const IniFile& b) {
    if (a.sections() != b.sections())
        return false;
    for (const std::string& section : a.sections()) {
        const std::vector<std::string> keys = a.section_keys(section);
        if (keys != b.section_keys(section))
            return false;
        for (const std::string& key : keys) {
            if (!same_value(a.get_value(section, key), b.get_value(section, key)))
                return false;
        }
    }
    return true;
}

}  // namespace lk::fuzz
