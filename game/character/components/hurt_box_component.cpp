/*
 * Carries the base class's enabled state over to the child areas: enabling is conditional,
 * disabling goes straight through.
 */
#include "game/character/components/hurt_box_component.h"

namespace lk::game {

void HurtBoxComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    if (is_enabling())
        update_all_areas(true);
}

void HurtBoxComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    update_all_areas(false);
}

void HurtBoxComponent::update_area_monitorable(Area2D* area, bool v) {
    if (area)
        area->set_monitorable(v);
}

void HurtBoxComponent::update_all_areas(bool v) {
    for (Node* child : children()) {
        auto* area = dynamic_cast<Area2D*>(child);
        // Switching off skips the usability check, so an area that a derived class holds back is
        // turned off too.
        if (area && (!v || is_area_usable(area)))
            update_area_monitorable(area, v);
    }
}

}  // namespace lk::game
