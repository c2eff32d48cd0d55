/*
 * Gives the pult an attack component of its own and hands it the two preview nodes found in the
 * body.
 */
#include "game/character/plant/plant_050_cranberry.h"

#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_canberry.h"

namespace lk::game {

// The class number and the type number differ; this value must match the one given in the
// constructor.
const PlantKindClass<Plant050Cranberry> kPlant050CranberryClass{PlantType::P052Cranberry};

std::unique_ptr<AttackComponentBulletBase> Plant050Cranberry::make_attack_component() const {
    return std::make_unique<AttackComponentBulletCanberry>();
}

void Plant050Cranberry::add_kind_components(const CharacterKindEntry& entry) {
    Plant000PultBase::add_kind_components(entry);
    auto* attack = dynamic_cast<AttackComponentBulletCanberry*>(bullet_attack_component());
    BodyCharacter* b = body();
    if (!attack || !b)
        return;
    // A preview missing from the body, or not a Node2D, becomes an empty reference.
    attack->preview_bomb = WeakRef<Node2D>(dynamic_cast<Node2D*>(b->find_child(kPreviewBomb)));
    attack->preview_berry = WeakRef<Node2D>(dynamic_cast<Node2D*>(b->find_child(kPreviewBerry)));
}

}  // namespace lk::game
