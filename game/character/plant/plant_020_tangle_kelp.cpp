/*
 * Turns the first usable detector report into one catch and then removes the plant. The grab
 * component and the kelp part ways at the seizure: the component carries on with the zombie, while
 * the sink task handles the kelp's splash, descent and death by itself.
 */
#include "game/character/plant/plant_020_tangle_kelp.h"

#include "engine/tween/tween.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/blink_component.h"
#include "game/character/components/grap_component.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/plant_ray_detector.h"
#include "game/character/plant/plant_splash.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

const PlantKindClass<Plant020Tanglekelp> kPlant020TanglekelpClass{PlantType::P020TangleKelp};

using Reason = ComponentNormBase::E_IsEnableFactor;

Plant020Tanglekelp::Plant020Tanglekelp() : Plant000Base("Plant020Tanglekelp", PlantType::P020TangleKelp) {}

DetectComponent* Plant020Tanglekelp::detect_component() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

void Plant020Tanglekelp::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "tangle_kelp", name());
    const Vector2 at = numbers.pair("ray_position", {10.0, -20.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("ray_size", {60.0, 40.0}, 1.0, 800.0);
    numbers.report_unknown();
    add_ray_detector(*this, at, size, entry.can_attack_zombie_status);
    // Not owned by the kelp's scene: it moves into the zombie it seizes and outlives the kelp.
    grap_ = make_child<GrapComponent>();
}

void Plant020Tanglekelp::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    if (DetectComponent* detect = detect_component())
        detect->signal_can_attack.connect(this, [this] { grab_first(); });
}

void Plant020Tanglekelp::grab_first() {
    if (has_grabbed_ || is_death)
        return;
    DetectComponent* detect = detect_component();
    // A missing detector, or an enemy that is not a zombie, gives null here.
    auto* zombie = detect ? dynamic_cast<Zombie000Base*>(detect->enemy_can_be_attacked()) : nullptr;
    GrapComponent* grap = grap_.get();
    if (!zombie || zombie->is_death || !grap)
        return;
    // Set after the checks have passed, so a report without a usable zombie does not use up the
    // catch and a later one can still succeed.
    has_grabbed_ = true;
    target_ = zombie;
    if (BlinkComponent* blink = blink_component())
        blink->disable_component(Reason::Attack);
    // The component is held weakly because it leaves the kelp here, so its lifetime no longer
    // follows the kelp's.
    grap->activate_it_to_grap_zombie(*zombie);
    run(sink());
}

Task Plant020Tanglekelp::sink() {
    co_await wait(kSinkDelay, Clock::Scaled);
    // The splash is placed kSinkDepth below the kelp, at the depth it is about to reach: a kelp at
    // y 200 splashes at 210.
    if (LawnCell* cell = plant_cell())
        add_splash(cell->cell_node(), global_position() + Vector2{0.0, kSinkDepth});
    // If no tween can be made the kelp dies at once; otherwise death waits for the descent to
    // finish, so the movement is seen whole.
    if (Ref<Tween> down = create_tween(this)) {
        down->tween_property(this, &Node2D::position, &Node2D::set_position,
                             position() + Vector2{0.0, kSinkDepth}, kSinkSeconds);
        co_await down->finished;
    }
    character_death();
}

}  // namespace lk::game
