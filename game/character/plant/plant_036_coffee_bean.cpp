/*
 * Wakes the plant in the cell's Norm slot when the one-shot helper acts on the cell.
 */
#include "game/character/plant/plant_036_coffee_bean.h"

#include "engine/core/log.h"
#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant036CoffeeBean> kPlant036CoffeeBeanClass{PlantType::P036CoffeeBean};

void Plant036CoffeeBean::act_on_cell(LawnCell& cell) {
    LawnPlant* sleeper = cell.plant_in(PlacePlantInCell::Norm);
    auto* plant = sleeper ? dynamic_cast<Plant000Base*>(&sleeper->plant_node()) : nullptr;
    // Covers both an empty slot and a plant of another base; the bean then only logs a line.
    if (!plant) {
        print_line("没有睡眠植物");
        return;
    }
    plant->coffee_bean_awake_up();
}

}  // namespace lk::game
