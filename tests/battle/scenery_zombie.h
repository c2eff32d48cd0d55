#pragma once
// A zombie built as the zombie scenes build theirs (hurt boxes, hit points, no animation) with a
// movement component, so that the house and the roof slope meet it through its real hurt box.
#include <memory>

#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game::test {

inline std::unique_ptr<Zombie000Base> make_scenery_zombie(Vector2 at, int max_hp = 270) {
    CharacterKindEntry entry = CharacterKindData::default_zombie();
    entry.max_hp = max_hp;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto zombie = std::make_unique<Zombie000Base>("SceneryZombie");
    CharacterSceneBuilder::build_zombie(*zombie, entry);
    CharacterSceneBuilder::add_owned(*zombie, std::make_unique<MoveComponent>(), *zombie, true);
    zombie->set_position(at);
    return zombie;
}

}  // namespace lk::game::test
