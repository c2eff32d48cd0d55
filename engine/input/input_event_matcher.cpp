/*
 * Tests events against one binding and converts bindings to and from their saved form. matches()
 * first picks the event kind the binding can fit, then compares codes, and for keys lets
 * modifiers_fit() decide on the modifiers. to_variant() and from_variant() share the two name
 * tables below, so what one writes the other can read. from_variant() ends with is_valid(), so a
 * description that parses but names an impossible code is refused as well.
 */
#include "engine/input/input_event_matcher.h"

#include <array>
#include <limits>
#include <string>

namespace lk {

namespace {

struct KindName {
    InputEventMatcher::Kind kind;
    const char* type;
    const char* code_key;
};

// Each row gives the "type" value of a kind and the map key that holds its code; a new kind needs
// a row here to be saved and loaded.
constexpr std::array<KindName, 3> kKindNames{{
    {InputEventMatcher::Kind::Key, "key", "keycode"},
    {InputEventMatcher::Kind::PhysicalKey, "physical_key", "scancode"},
    {InputEventMatcher::Kind::MouseButton, "mouse_button", "button"},
}};

const KindName& kind_name(InputEventMatcher::Kind kind) {
    for (const KindName& k : kKindNames) {
        if (k.kind == kind) {
            return k;
        }
    }
    return kKindNames[0];
}

constexpr std::array<std::pair<const char*, bool KeyModifiers::*>, 4> kModifierNames{{
    {"shift", &KeyModifiers::shift},
    {"ctrl", &KeyModifiers::ctrl},
    {"alt", &KeyModifiers::alt},
    {"meta", &KeyModifiers::meta},
}};

// An empty list gives a KeyModifiers with nothing set, which the caller stores as "no modifiers
// held"; a repeated name changes nothing.
Result<KeyModifiers> modifiers_from_variant(const Variant& value) {
    const VariantList* names = value.get_list();
    if (!names) {
        return Error{"\"modifiers\" must be a list of names"};
    }
    KeyModifiers mods;
    for (const Variant& name : *names) {
        const std::string* text = name.get_string();
        bool known = false;
        for (const auto& [modifier, field] : kModifierNames) {
            // An entry that is not a string leaves text null, matches no row and ends in the
            // unknown modifier error.
            if (text && *text == modifier) {
                mods.*field = true;
                known = true;
            }
        }
        if (!known) {
            return Error{"unknown modifier " + name.to_string()};
        }
    }
    return mods;
}

}  // namespace

InputEventMatcher InputEventMatcher::key(SDL_Keycode keycode, std::optional<KeyModifiers> modifiers) {
    return {Kind::Key, keycode, modifiers};
}

InputEventMatcher InputEventMatcher::physical_key(SDL_Scancode scancode,
                                                  std::optional<KeyModifiers> modifiers) {
    return {Kind::PhysicalKey, scancode, modifiers};
}

InputEventMatcher InputEventMatcher::mouse_button(MouseButton button) {
    return {Kind::MouseButton, static_cast<int32_t>(button), std::nullopt};
}

bool InputEventMatcher::is_valid() const {
    switch (kind_) {
        case Kind::Key:
            // SDL gives keys without a character codes with bit 30 set, which are still positive
            // as int32_t, so this accepts them too.
            return code_ > 0;
        case Kind::PhysicalKey:
            return code_ > SDL_SCANCODE_UNKNOWN && code_ < SDL_NUM_SCANCODES;
        case Kind::MouseButton:
            return code_ >= static_cast<int32_t>(MouseButton::Left) &&
                   code_ <= static_cast<int32_t>(MouseButton::WheelRight);
    }
    return false;
}

bool InputEventMatcher::modifiers_fit(const InputEventKey& key, bool exact_match) const {
    if (!key.pressed) {
        return true;
    }
    // Named modifiers must equal the held ones whatever exact_match says: a Ctrl+S binding refuses
    // Ctrl+Shift+S.
    if (modifiers_) {
        return key.modifiers == *modifiers_;
    }
    return !exact_match || !key.modifiers.any();
}

bool InputEventMatcher::matches(const InputEvent& event, bool exact_match) const {
    // Mouse bindings fit on the button index alone, for presses and releases alike; exact_match
    // has no effect on them.
    if (kind_ == Kind::MouseButton) {
        const InputEventMouseButton* mb = event.as<InputEventMouseButton>();
        return mb && static_cast<int32_t>(mb->button) == code_;
    }
    const InputEventKey* key = event.as<InputEventKey>();
    if (!key) {
        return false;
    }
    int32_t code = kind_ == Kind::Key ? key->keycode : static_cast<int32_t>(key->physical);
    return code == code_ && modifiers_fit(*key, exact_match);
}

VariantMap InputEventMatcher::to_variant() const {
    const KindName& names = kind_name(kind_);
    VariantMap out{{"type", names.type}, {names.code_key, code_}};
    // An empty list is written too, since leaving it out would turn "no modifiers held" into "any
    // modifiers" on the next load.
    if (modifiers_) {
        VariantList mods;
        for (const auto& [name, field] : kModifierNames) {
            if ((*modifiers_).*field) {
                mods.emplace_back(name);
            }
        }
        out.emplace("modifiers", std::move(mods));
    }
    return out;
}

Result<InputEventMatcher> InputEventMatcher::from_variant(const Variant& description) {
    const VariantMap* map = description.get_map();
    if (!map) {
        return Error{"event description is not a map: " + description.to_string()};
    }
    auto type = map->find("type");
    const KindName* names = nullptr;
    for (const KindName& k : kKindNames) {
        if (type != map->end() && type->second.get_string() && *type->second.get_string() == k.type) {
            names = &k;
        }
    }
    if (!names) {
        return Error{"unknown event type " +
                     (type == map->end() ? std::string("(none)") : type->second.to_string())};
    }

    auto code = map->find(names->code_key);
    // This value lies outside the int32_t range, so a missing or non-numeric code fails the same
    // check as one that is too large.
    constexpr int64_t kNotWhole = std::numeric_limits<int64_t>::min();
    int64_t value =
        code == map->end() || !code->second.is_number() ? kNotWhole : code->second.to_int(kNotWhole);
    // Must come before the cast to int32_t below: 4294967297 would otherwise wrap to 1 and pass as
    // the left button.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return Error{std::string("\"") + names->code_key + "\" must be a whole number"};
    }

    std::optional<KeyModifiers> mods;
    if (auto m = map->find("modifiers"); m != map->end()) {
        if (names->kind == Kind::MouseButton) {
            return Error{"mouse button bindings take no modifiers"};
        }
        Result<KeyModifiers> parsed = modifiers_from_variant(m->second);
        if (!parsed) {
            return Error{parsed.error()};
        }
        mods = *parsed;
    }

    // The range depends on the kind, so it is checked on the finished matcher: button 9 is a whole
    // number but is refused here.
    InputEventMatcher matcher{names->kind, static_cast<int32_t>(value), mods};
    if (!matcher.is_valid()) {
        return Error{std::string("\"") + names->code_key + "\" out of range: " + std::to_string(value)};
    }
    return matcher;
}

}  // namespace lk
