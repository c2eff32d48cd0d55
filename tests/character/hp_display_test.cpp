/*
 * Switches the hit-point labels of a plant, a battle zombie and a zombie on show on and off
 * through the settings, and checks visibility and text after each change.
 */
#include <gtest/gtest.h>

#include "character_doubles.h"
#include "engine/ui/label.h"
#include "game/character/components/hp_component.h"
#include "support/services_fixture.h"

namespace lk::game::test {
namespace {

using Switch = ConfigService::Switch;
using InitType = Character000Base::E_CharacterInitType;

class HpDisplay : public lk::test::ServicesTest {};

// Plant and zombie hit points show by their own settings switches, only in a battle; a display switched
// on later shows the values of the moment.
TEST_F(HpDisplay, FollowsTheSettingsInBattleOnly) {
    ConfigService& config = *boot().config_service();
    config.set(Switch::display_plant_HP_label, true);
    config.set(Switch::display_zombie_HP_label, false);
    auto* plant = tree.root()->add_child(make_plant(300));
    auto* zombie = tree.root()->add_child(make_zombie(270));
    auto on_show = make_zombie(270);
    // The type is given before the zombie enters the tree. It is what keeps this figure's display
    // hidden even when the zombie switch is on.
    on_show->init_zombie({{TestZombie::E_ZInitAttr::CharacterInitType, int(InitType::IsShow)}});
    auto* figure = tree.root()->add_child(std::move(on_show));
    auto label = [](Character000Base* c) { return c->hp_component()->get_node_as<Label>("%LabelHp"); };

    EXPECT_TRUE(plant->hp_component()->visible());
    EXPECT_EQ(label(plant)->text(), "300");
    EXPECT_FALSE(zombie->hp_component()->visible());
    EXPECT_FALSE(figure->hp_component()->visible());

    // The damage falls while the label is hidden, so the 250 read below (270 - 20) shows that
    // switching on brings the text up to date.
    zombie->be_attacked_bullet(20);
    config.set(Switch::display_zombie_HP_label, true);
    EXPECT_TRUE(zombie->hp_component()->visible());
    EXPECT_EQ(label(zombie)->text(), "250");
    EXPECT_FALSE(figure->hp_component()->visible());
    config.set(Switch::display_plant_HP_label, false);
    EXPECT_FALSE(plant->hp_component()->visible());
}

}  // namespace
}  // namespace lk::game::test
