/*
 * Keeps one record for each reason and updates the overall state whenever a reason changes, so
 * is_enabling() is a plain read.
 */
#include "game/character/components/component_norm_base.h"

#include <algorithm>

namespace lk::game {

std::optional<bool> ComponentNormBase::is_enable_factor(E_IsEnableFactor factor) const {
    switch (is_enable_factors_[size_t(factor)]) {
        case Record::Allows:
            return true;
        case Record::Disables:
            return false;
        case Record::None:
            break;
    }
    return std::nullopt;
}

void ComponentNormBase::change_is_enabling(bool value, E_IsEnableFactor factor) {
    if (value)
        enable_component(factor);
    else
        disable_component(factor);
}

void ComponentNormBase::enable_component(E_IsEnableFactor factor) {
    is_enable_factors_[size_t(factor)] = Record::Allows;
    // With Sleep and Jump both disabled, enabling Sleep leaves the component off until Jump is
    // enabled too.
    is_enabling_ = std::ranges::none_of(is_enable_factors_, [](Record r) { return r == Record::Disables; });
}

void ComponentNormBase::disable_component(E_IsEnableFactor factor) {
    is_enable_factors_[size_t(factor)] = Record::Disables;
    is_enabling_ = false;
}

void ComponentNormBase::_ready() {
    // Goes through the virtual call, so a subclass's own disable_component also acts at start-up.
    if (!is_enable_default)
        disable_component(E_IsEnableFactor::Default);
}

}  // namespace lk::game
