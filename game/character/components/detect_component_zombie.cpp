/*
 * Replaces the base judgement with one where the first brain or attackable character in ray order
 * ends the scan. It shares the base's filter, target field and signals, and picks the plant to hit
 * in a cell by its own slot order.
 */
#include "game/character/components/detect_component_zombie.h"

#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/character_000_base.h"

namespace lk::game {

bool DetectComponentZombie::judge_is_have_enemy() {
    for (const Area2D* ray : all_ray_area()) {
        for (const Area2D* area : ray->get_overlapping_areas()) {
            Object* candidate = area->owner_object();
            if (auto* item = dynamic_cast<MainGameItemBase*>(candidate)) {
                // Other items are passed over, and the scan goes on.
                if (item->item_type() != MainGameItemBase::E_ItemType::Brain)
                    continue;
                remember_item(*item);
                signal_can_attack.emit();
                return true;
            }
            auto* enemy = dynamic_cast<Character000Base*>(candidate);
            if (!enemy || !_judge_enemy_is_can_be_attack(enemy))
                continue;
            Character000Base* target = target_of(*enemy);
            set_enemy_can_be_attacked(target);
            // Only a plant target gets its death watched here.
            if (target->character_type() == CharacterType::Plant)
                watch_death(*target);
            signal_can_attack.emit();
            return true;
        }
    }
    // Reached only when no box gave a brain or an attackable character.
    set_enemy_can_be_attacked(nullptr);
    signal_not_can_attack.emit();
    return false;
}

Character000Base* DetectComponentZombie::target_of(Character000Base& enemy) const {
    if (enemy.character_type() != CharacterType::Plant)
        return &enemy;
    const auto* lawn_plant = dynamic_cast<const LawnPlant*>(&enemy);
    const LawnCell* cell = lawn_plant ? lawn_plant->plant_cell() : nullptr;
    if (!cell)
        return &enemy;
    // Shell comes before Norm, and Norm before Float. If none holds a character, the candidate
    // itself is returned, so the caller can use the target without a null test.
    for (PlacePlantInCell slot : {PlacePlantInCell::Shell, PlacePlantInCell::Norm, PlacePlantInCell::Float}) {
        LawnPlant* plant = cell->plant_in(slot);
        if (auto* found = plant ? dynamic_cast<Character000Base*>(&plant->plant_node()) : nullptr)
            return found;
    }
    return &enemy;
}

}  // namespace lk::game
