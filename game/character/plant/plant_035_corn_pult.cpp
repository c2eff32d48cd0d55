/*
 * Gives the pult base the corn attack component and hands it the butter part of the body.
 */
#include "game/character/plant/plant_035_corn_pult.h"

#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_corn.h"

namespace lk::game {

const PlantKindClass<Plant035CornPult> kPlant035CornPultClass{PlantType::P035CornPult};

std::unique_ptr<AttackComponentBulletBase> Plant035CornPult::make_attack_component() const {
    return std::make_unique<AttackComponentBulletCorn>();
}

void Plant035CornPult::add_kind_components(const CharacterKindEntry& entry) {
    // The base goes first, since the attack component and the body are looked up right after it.
    Plant000PultBase::add_kind_components(entry);
    auto* corn = dynamic_cast<AttackComponentBulletCorn*>(bullet_attack_component());
    BodyCharacter* b = body();
    // The weak reference does not keep the part alive, and it is empty when the rig has no such
    // Node2D.
    if (corn && b)
        corn->sprite_2d_butter_in_body = WeakRef<Node2D>(dynamic_cast<Node2D*>(b->find_child(kButterPart)));
}

}  // namespace lk::game
