/*
 * Wires a magnet component to the plant's speed, sleep and animation. add_kind_components builds
 * the magnet, its reach area and the node that holds the iron; ready_norm_signal_connect then ties
 * its signals to is_attack. Pull, cool-down and sleep changes all end in play_held_clip, which
 * picks the clip from the current state.
 */
#include "game/character/plant/plant_032_magnet_shroom.h"

#include "engine/anim/animation_player.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/magnet_component.h"
#include "game/character/components/sleep_component.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/producer_clips.h"

namespace lk::game {

const PlantKindClass<Plant032MagnetShroom> kPlant032MagnetShroomClass{PlantType::P032MagnetShroom};

Plant032MagnetShroom::Plant032MagnetShroom()
    : Plant000Base("Plant032MagnetShroom", PlantType::P032MagnetShroom) {
    is_sleep_in_day_ = true;
}

MagnetComponent* Plant032MagnetShroom::magnet_component() const {
    return get_node_as<MagnetComponent>("MagnetComponent");
}

void Plant032MagnetShroom::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "magnet", name());
    auto magnet = std::make_unique<MagnetComponent>();
    // The component's own cool-down is the default, so an entry without the number keeps it.
    magnet->attack_cd = numbers.real("attack_cd", magnet->attack_cd, 0.1, 1000.0);
    const Vector2 reach_at = numbers.pair("reach_position", {0.0, -40.0}, -800.0, 800.0);
    const Vector2 reach_size = numbers.pair("reach_size", {400.0, 300.0}, 1.0, 1600.0);
    const Vector2 hold_at = numbers.pair("hold_position", {0.0, -50.0}, -400.0, 400.0);
    numbers.report_unknown();
    // Ownership passes to the tree here; the returned pointer is used from now on, as magnet is
    // empty after the move.
    MagnetComponent* added = CharacterSceneBuilder::add_owned(*this, std::move(magnet), *this, true);
    Area2D& reach = added->make_reach(reach_at, reach_size);
    // The reach is made after the component was added, so the area and its first child get their
    // owner by hand.
    reach.set_owner(this);
    reach.child(0)->set_owner(this);
    if (BodyCharacter* b = body()) {
        auto* hold = b->make_child<Node2D>("MagnetIron");
        hold->set_position(hold_at);
        // The holder hangs under the body, so it moves with it. Without a body the container is
        // not set here.
        added->curr_iron_container = hold;
    }
    if (SleepComponent* sleep = sleep_component())
        sleep->sleep_influence_components.emplace_back(added);
}

void Plant032MagnetShroom::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    if (MagnetComponent* magnet = magnet_component()) {
        // The magnet is given as the receiver, since the lambda uses only the magnet and not the
        // plant.
        signal_update_speed.connect(magnet,
                                    [magnet](double product) { magnet->owner_update_speed(product); });
        magnet->signal_attack_start.connect(this, [this] {
            is_attack = true;
            play_held_clip();
        });
        magnet->signal_attack_cd_end.connect(this, [this] {
            is_attack = false;
            play_held_clip();
        });
    }
    if (SleepComponent* sleep = sleep_component()) {
        // Sleep leaves is_attack untouched, so a plant that wakes during its cool-down goes back
        // to "used" and one that wakes after it to "idle".
        sleep->signal_is_sleep.connect(this, [this] { play_held_clip(); });
        sleep->signal_not_is_sleep.connect(this, [this] { play_held_clip(); });
    }
}

void Plant032MagnetShroom::play_held_clip() {
    // A late signal must not replace what a dying plant is showing.
    if (is_death)
        return;
    // Sleep outranks the cool-down. If "used" cannot be played, the choice falls through to the
    // common held clip.
    if (!is_sleeping() && is_attack && ProducerClips::play(*this, std::string(kUsed)))
        return;
    ProducerClips::play_held(*this);
}

}  // namespace lk::game
