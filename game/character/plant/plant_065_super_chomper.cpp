/*
 * Bites every living zombie the detector reports, not just the target passed in, with the damage
 * chosen by zombie type.
 */
#include "game/character/plant/plant_065_super_chomper.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/detect_component.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

const PlantKindClass<Plant065SuperChomper> kPlant065SuperChomperClass{PlantType::P065SuperChomper};

void Plant065SuperChomper::eat_zombies(Zombie000Base& /*target*/) {
    DetectComponent* detect = detect_component();
    if (!detect)
        return;
    for (Character000Base* enemy : detect->get_all_enemy_can_be_attacked()) {
        auto* zombie = dynamic_cast<Zombie000Base*>(enemy);
        // Enemies that are not zombies and zombies already dead are passed over; if no others are
        // found, the chewing does not start.
        if (!zombie || zombie->is_death)
            continue;
        const bool strong_giant = zombie->zombie_type == ZombieType::Z028AngryGargantuar ||
                                  zombie->zombie_type == ZombieType::Z035ArmyGargantuar;
        zombie->be_chomper_eat(strong_giant ? kStrongGiantBite : eat_attack);
        start_chewing();
    }
}

}  // namespace lk::game
