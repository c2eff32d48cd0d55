/*
 * Treats the splash component's sum as the ball's remaining strength: the physics step copies it
 * into the damage and the label, and frees the ball once it is spent. A hit goes through the base
 * first and then splashes from the struck zombie.
 */
#include "game/bullet/bullet_023_grass.h"

#include <string>

#include "engine/ui/label.h"
#include "game/bullet/component/spatter_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

SpatterComponent* Bullet023Grass::spatter_component() const {
    return get_node_as<SpatterComponent>("SpatterComponent");
}

void Bullet023Grass::_physics_process(double delta) {
    BulletLinear000Base::_physics_process(delta);
    if (auto* spin = get_node_as<Node2D>("Body/BodyCorrect"))
        spin->set_rotation(spin->rotation() + kRotationSpeed * delta);
    const SpatterComponent* spatter = spatter_component();
    const int sum = spatter ? spatter->sum_attack_value : 0;
    // Whole-number division: a sum of 40 gives 13, and a sum of 2 gives 0 although the ball still
    // lives.
    attack_value = sum / 3;
    if (auto* label = get_node_as<Label>("LabelAttackValue"))
        label->set_text(std::to_string(sum));
    if (sum <= 0 && !is_queued_for_deletion()) {
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_other_SFX("grass");
        queue_free();
    }
}

void Bullet023Grass::attack_once(Character000Base* enemy) {
    BulletLinear000Base::attack_once(enemy);
    // A hit the base did not count, or one without an enemy such as a slope, makes no splash.
    if (!hit_counted() || !enemy)
        return;
    if (SpatterComponent* spatter = spatter_component())
        spatter->spatter_all_area_zombie(enemy, lane());
}

}  // namespace lk::game
