/*
 * Looks up a zombie's three hurt areas once and keeps weak references, so later calls skip an area
 * that is gone. Hypnosis moves two of them to other layers and raises a flag that is_area_usable
 * reads, which keeps the third excluded from then on.
 */
#include "game/character/components/hurt_box_component_zombie.h"

#include "game/battle_seams/collision_layers.h"

namespace lk::game {

void HurtBoxComponentZombie::_ready() {
    HurtBoxComponent::_ready();
    detection_ = get_node_as<Area2D>("%HurtBoxDetection");
    detection_on_attack_ = get_node_as<Area2D>("%HurtBoxDetectionOnAttack");
    real_ = get_node_as<Area2D>("%HurtBoxReal");
}

void HurtBoxComponentZombie::change_area_attack_appear(bool value) {
    // With the default setting, true puts the box at x = -20 and false at x = 0; its y is kept.
    if (auto* box = detection_on_attack_.get())
        box->set_position({value ? x_correct_on_attack : 0.0, box->position().y});
}

void HurtBoxComponentZombie::owner_be_hypno() {
    if (auto* box = detection_.get())
        box->set_collision_layer(collision_layers::kHypnoZombieDetection);
    if (auto* box = real_.get())
        box->set_collision_layer(collision_layers::kHypnoZombieHurt);
    on_attack_retired_ = true;
    update_area_monitorable(detection_on_attack_.get(), false);
}

bool HurtBoxComponentZombie::is_area_usable(const Area2D* area) const {
    return !(on_attack_retired_ && area == detection_on_attack_.get());
}

}  // namespace lk::game
