/*
 * Gives the bomb base a blast component, its sound and a screen effect, and adds one result of its
 * own: a crater, made when the bomb component signals the blast.
 */
#include "game/character/plant/plant_016_doom_shroom.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/bomb_component_norm.h"
#include "game/fx/bomb_effect_doom.h"

namespace lk::game {

const PlantKindClass<Plant016DoomShroom> kPlant016DoomShroomClass{PlantType::P016DoomShroom};

Plant016DoomShroom::Plant016DoomShroom()
    : PlantBombBase("Plant016DoomShroom", PlantType::P016DoomShroom, true) {
    is_sleep_in_day_ = true;
    shake = 6.0;
}

std::unique_ptr<BombComponentBase> Plant016DoomShroom::make_bomb_component() const {
    auto bomb = std::make_unique<BombComponentNorm>();
    bomb->bomb_sfx = "DoomShroom";
    return bomb;
}

std::unique_ptr<Node> Plant016DoomShroom::make_bomb_effect() const {
    return std::make_unique<BombEffectDoom>();
}

void Plant016DoomShroom::ready_norm_signal_connect() {
    PlantBombBase::ready_norm_signal_connect();
    // The crater hangs on the blast signal and not on death, so dying does not make one here. The
    // cell is looked up when the signal comes; without a cell there is no crater.
    if (BombComponentBase* bomb = bomb_component())
        bomb->signal_bomb_once.connect(this, [this] {
            if (LawnCell* cell = plant_cell())
                cell->create_crater();
        });
}

}  // namespace lk::game
