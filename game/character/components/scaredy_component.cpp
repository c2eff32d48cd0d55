#include "game/character/components/scaredy_component.h"

#include "game/character/components/detect_component.h"

namespace lk::game {

ScaredyComponent::ScaredyComponent()
    : ComponentNormBase("ScaredyComponent"), detect_(make_child<DetectComponent>("DetectComponent")) {}

void ScaredyComponent::_ready() {
    ComponentNormBase::_ready();
    detect_->signal_can_attack.connect(this, [this] { signal_scaredy_start.emit(); });
    detect_->signal_not_can_attack.connect(this, [this] { signal_scaredy_end.emit(); });
}

void ScaredyComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    if (is_enabling())
        detect_->enable_component(E_IsEnableFactor::Scaredy);
}

void ScaredyComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    detect_->disable_component(E_IsEnableFactor::Scaredy);
    signal_scaredy_end.emit();
}

}  // namespace lk::game
