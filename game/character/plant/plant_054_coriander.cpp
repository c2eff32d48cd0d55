/*
 * Replaces the usual bite damage with a reaction by the zombie and a fixed loss for the plant.
 */
#include "game/character/plant/plant_054_coriander.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

const PlantKindClass<Plant054Coriander> kPlant054CorianderClass{PlantType::P054Coriander};

void Plant054Coriander::be_zombie_eat(int /*attack_value*/, Character000Base* attack_zombie) {
    auto* zombie = dynamic_cast<Zombie000Base*>(attack_zombie);
    // A biter that is no zombie, or is not attacking, changes nothing and costs no hit points.
    if (!zombie || !zombie->is_attack)
        return;
    if (zombie->like_coriander) {
        zombie->be_hypno();
    } else {
        zombie->update_direction_x_root(-1);
        zombie->is_run_end = true;
        if (AttackComponentBase* bite = zombie->attack_component())
            bite->attack_end();
    }
    // Both branches arrive here, so the loss is kBiteLoss whatever attack value was passed.
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(kBiteLoss, AttackMode::Norm);
}

}  // namespace lk::game
