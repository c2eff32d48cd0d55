/*
 * Gives the shooter base the split pea's attack component and adds a second animation player for
 * the back head. Clip and player names come from constants of the attack component, so both sides
 * agree on them.
 */
#include "game/character/plant/plant_029_split_pea.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_clip.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_split_pea.h"

namespace lk::game {

const PlantKindClass<Plant029SplitPea> kPlant029SplitPeaClass{PlantType::P029SplitPea};

std::unique_ptr<AttackComponentBulletBase> Plant029SplitPea::make_attack_component() const {
    return std::make_unique<AttackComponentBulletSplitPea>();
}

void Plant029SplitPea::add_kind_components(const CharacterKindEntry& entry) {
    Plant000ShooterBase::add_kind_components(entry);
    using Split = AttackComponentBulletSplitPea;
    // The path is the rig's folder, the clip name and the extension: rig "a/b" with clip "c" gives
    // "a/b/c.json".
    Ref<AnimationClip> back =
        CharacterClip::clip_of(entry.rig + "/" + std::string(Split::kBackClip) + ".json");
    // Without the clip no second player is made, so code looking for it must accept null.
    if (!back)
        return;
    auto player = std::make_unique<AnimationPlayer>(std::string(Split::kBackPlayer));
    player->add_animation(std::string(Split::kBackClip), back);
    CharacterSceneBuilder::add_owned(*this, std::move(player), *this);
}

}  // namespace lk::game
