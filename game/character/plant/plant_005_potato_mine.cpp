/*
 * Runs the potato mine from planting to blast. ready_norm switches the detector and blink off and
 * starts the prepare timer; the timeout plays the rise clip, and _rise_end switches both back on
 * and makes the bomb go off at death. From then on the detector's signal fires the bomb and kills
 * the plant. ready_norm_signal_connect wires these hand-overs, and without it the detector sets
 * nothing off here.
 */
#include "game/character/plant/plant_005_potato_mine.h"

#include "engine/anim/animation_player.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/blink_component.h"
#include "game/character/components/bomb_component_norm.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/plant_ray_detector.h"
#include "game/fx/bomb_effect_potato_mine.h"

namespace lk::game {

const PlantKindClass<Plant005PotatoMine> kPlant005PotatoMineClass{PlantType::P005PotatoMine};

using Reason = ComponentNormBase::E_IsEnableFactor;

Plant005PotatoMine::Plant005PotatoMine()
    : PlantBombBase("Plant005PotatoMine", PlantType::P005PotatoMine, false),
      prepare_timer_(make_child<SpeedScaledTimer>("PrepareTimer")) {
    prepare_timer_->set_one_shot(true);
    prepare_timer_->timeout.connect(this, [this] { _on_prepare_timer_timeout(); });
    // Registered by name so that _rise_end can be called from outside the class's own code; the
    // end of the "arm" clip and the timeout handler lead to it too.
    register_method("_rise_end", [this](const VariantList&) {
        _rise_end();
        return Variant();
    });
}

std::unique_ptr<BombComponentBase> Plant005PotatoMine::make_bomb_component() const {
    auto bomb = std::make_unique<BombComponentNorm>();
    bomb->bomb_sfx = "PotatoMine";
    return bomb;
}

std::unique_ptr<Node> Plant005PotatoMine::make_bomb_effect() const {
    return std::make_unique<BombEffectPotatoMine>();
}

DetectComponent* Plant005PotatoMine::detect_component() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

void Plant005PotatoMine::add_kind_components(const CharacterKindEntry& entry) {
    PlantBombBase::add_kind_components(entry);
    FamilyNumbers numbers(entry, "potato_mine", name());
    // The member's default of 10 s stands in when the entry gives no prepare_time; the accepted
    // range is 0.1 to 1000 s.
    prepare_time = numbers.real("prepare_time", prepare_time, 0.1, 1000.0);
    const Vector2 at = numbers.pair("ray_position", {0.0, -20.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("ray_size", {50.0, 40.0}, 1.0, 800.0);
    numbers.report_unknown();
    add_ray_detector(*this, at, size, entry.can_attack_zombie_status);
    prepare_timer_->set_base_time(prepare_time);
}

void Plant005PotatoMine::ready_norm_signal_connect() {
    PlantBombBase::ready_norm_signal_connect();
    signal_update_speed.connect(prepare_timer_,
                                [this](double product) { prepare_timer_->owner_update_speed(product); });
    if (DetectComponent* detect = detect_component())
        detect->signal_can_attack.connect(this, [this] {
            // A mine without a bomb component skips the blast but still dies.
            if (BombComponentBase* bomb = bomb_component())
                bomb->bomb_once();
            character_death();
        });
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"))
        player->animation_finished.connect(this, [this](const std::string& clip) {
            if (clip == kRise)
                _rise_end();
        });
}

void Plant005PotatoMine::ready_norm() {
    PlantBombBase::ready_norm();
    // _rise_end must lift exactly this reason again; with a different one there, the detector and
    // blink would stay off.
    if (DetectComponent* detect = detect_component())
        detect->disable_component(Reason::Prepare);
    if (BlinkComponent* blink = blink_component())
        blink->disable_component(Reason::Prepare);
    // The zombie-side mode calls the timeout handler directly, so is_prepare_end is already true
    // when ready_norm returns.
    if (is_zombie_mode)
        _on_prepare_timer_timeout();
    else
        prepare_timer_->start_work(prepare_time);
}

void Plant005PotatoMine::set_prepare_time(double seconds) {
    prepare_time = seconds;
    prepare_timer_->set_base_time(seconds);
    prepare_timer_->start_work(seconds);
}

void Plant005PotatoMine::_on_prepare_timer_timeout() {
    // Needed for the direct call from ready_norm, where no timeout has ended the timer.
    prepare_timer_->stop();
    is_prepare_end = true;
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    // Without an "arm" clip no animation_finished would ever come, so the mine finishes arming
    // within this call.
    if (player && player->has_animation(kRise))
        player->play(kRise, 0.0);
    else
        _rise_end();
}

void Plant005PotatoMine::_rise_end() {
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
        player && player->has_animation(kArmedIdle))
        player->play(kArmedIdle);
    if (DetectComponent* detect = detect_component())
        detect->enable_component(Reason::Prepare);
    if (BlinkComponent* blink = blink_component())
        blink->enable_component(Reason::Prepare);
    if (BombComponentBase* bomb = bomb_component())
        bomb->is_auto_bomb_in_death = true;
}

}  // namespace lk::game
