/*
 * Sets up the house door pictures and the area that notices zombies arriving. The constructor
 * makes every door sprite hidden, and init_home then shows the overlay and mask of one background,
 * finding them by the same names they were created under. Apart from the pictures, the area's
 * entered signal leads to the handler, which either announces the zombie on the event bus or takes
 * the last hit points of a dead one.
 */
#include "game/main_game_item/scenery/main_game_home.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

namespace {

// One sprite per picture name: backgrounds that share a picture share its sprite.
void add_door_sprites(Node2D& parent, const std::array<std::string_view, 9>& names) {
    for (std::string_view name : names) {
        // Entries 5 and 6 of kDoorOverlays carry the same name, so the second finds the first
        // one's sprite and the nine names give eight sprites.
        if (parent.find_child(name, false))
            continue;
        auto* sprite = parent.make_child<Sprite2D>(std::string(name));
        // Uncentred, the picture has its top left corner at the door position, (-250, 300).
        sprite->set_centered(false);
        sprite->set_position(MainGameHome::kDoor.position);
        sprite->set_texture(std::string(ConstLevelData::kBackgroundFolder) + "/" + std::string(name) +
                            ".svg");
        sprite->hide();
    }
}

}  // namespace

MainGameHome::MainGameHome(const Rect2& area) : Node2D("Home") {
    Node2D* door = make_child<Node2D>("Door");
    door_down_ = door->make_child<Node2D>("DoorDown");
    door_mask_ = door->make_child<Node2D>("DoorMask");
    door_mask_->set_z_index(kDoorMaskZ);
    add_door_sprites(*door_down_, kDoorOverlays);
    add_door_sprites(*door_mask_, kDoorMasks);

    home_area_ = make_child<Area2D>("Area2DHome");
    // The area sits on no layer itself and only looks for zombie hurt boxes through its mask.
    home_area_->set_collision_layer(0);
    home_area_->set_collision_mask(collision_layers::kZombieHurt);
    home_area_->set_monitorable(false);
    auto* shape = home_area_->make_child<CollisionShape2D>(Shape2D::rectangle(area.size));
    shape->set_position(area.center());
    home_area_->area_entered.connect(this,
                                     [this](Area2D* entered) { _on_area_2d_home_area_entered(entered); });
}

void MainGameHome::init_home(ConstLevelData::GameBg game_BG) {
    const size_t bg = size_t(game_BG);
    // The background indexes both nine-entry arrays, so 0 to 8 pass; a negative value would become
    // huge as size_t and be refused here too.
    if (bg >= kDoorMasks.size()) {
        print_error("house: no door for background " + std::to_string(bg));
        return;
    }
    if (auto* overlay = door_down_->get_node_as<Sprite2D>(kDoorOverlays[bg]))
        overlay->show();
    if (auto* mask = door_mask_->get_node_as<Sprite2D>(kDoorMasks[bg]))
        mask->show();
}

void MainGameHome::disable_home() {
    home_area_->set_monitoring(false);
}

void MainGameHome::_on_area_2d_home_area_entered(Area2D* area) {
    auto* zombie = area->owner_object_as<Zombie000Base>();
    // Areas whose owner is not a zombie are ignored.
    if (!zombie)
        return;
    if (!zombie->is_death) {
        print_line("僵尸进家");
        if (EventBus* bus = EventBus::singleton())
            bus->push_event(events::kZombieGoHome, zombie);
        return;
    }
    if (HpComponent* hp = zombie->hp_component())
        hp->Hp_loss(9999);
}

}  // namespace lk::game
