/*
 * Publishes a coin-attracting event at intervals. ready_norm starts a timer; its timeout plays the
 * "attract" clip, which calls back into attack_once through the name registered in the
 * constructor. Renaming that method on one side alone would leave the clip without effect.
 */
#include "game/character/plant/plant_046_gold_magnet.h"

#include "engine/anim/animation_player.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

const PlantKindClass<Plant046GoldMagnet> kPlant046GoldMagnetClass{PlantType::P046GoldMagnet};

Plant046GoldMagnet::Plant046GoldMagnet() : Plant000Base("Plant046GoldMagnet", PlantType::P046GoldMagnet) {
    register_method("attack_once", [this](const VariantList&) {
        attack_once();
        return Variant();
    });
}

void Plant046GoldMagnet::ready_norm() {
    Plant000Base::ready_norm();
    auto* timer = make_child<Timer>("AttackTimer");
    // attack_cd is read once here, so a later change to the field does not reach the running
    // timer.
    timer->set_wait_time(attack_cd);
    timer->timeout.connect(this, [this] { _on_attack_timer_timeout(); });
    timer->start();
    attack_timer_ = WeakRef<Timer>(timer);
}

void Plant046GoldMagnet::_on_attack_timer_timeout() {
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kAttract))
        player->play(kAttract, 0.0);
    else
        attack_once();
}

void Plant046GoldMagnet::attack_once() {
    const Node* b = body();
    const auto* marker = b ? dynamic_cast<const Node2D*>(b->find_child("Marker2DCoin")) : nullptr;
    // Without a body or a marker the coins are drawn to the plant's own position.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kGoldMagnetAttractOnce, (marker ? marker : this)->global_position());
}

}  // namespace lk::game
