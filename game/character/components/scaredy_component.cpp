/*
 * Turns a child detector's attack signals into the start and end of a fright, and switches that
 * detector along with the component. Without a detector, disabling still emits the end signal.
 */
#include "game/character/components/scaredy_component.h"

#include "game/character/components/detect_component.h"

namespace lk::game {

DetectComponent* ScaredyComponent::detect_component() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

void ScaredyComponent::_ready() {
    ComponentNormBase::_ready();
    if (DetectComponent* detector = detect_component()) {
        detector->signal_can_attack.connect(this, [this] { signal_scaredy_start.emit(); });
        detector->signal_not_can_attack.connect(this, [this] { signal_scaredy_end.emit(); });
    }
}

void ScaredyComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    // The detector comes back only once no factor disables this component; lifting one of two
    // leaves it off.
    if (DetectComponent* detector = detect_component(); detector && is_enabling())
        detector->enable_component(E_IsEnableFactor::Scaredy);
}

void ScaredyComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    if (DetectComponent* detector = detect_component())
        detector->disable_component(E_IsEnableFactor::Scaredy);
    // Emitted whether or not a fright was under way, so listeners must accept an end without a
    // start.
    signal_scaredy_end.emit();
}

}  // namespace lk::game
