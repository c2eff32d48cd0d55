/*
 * Builds the sun component from the data and links the plant's speed, its clips and, for some
 * kinds, bites and death to it. add_kind_components has to run before ready_norm_signal_connect,
 * which looks the component up by name and wires nothing without it. The test of
 * releases_on_bites_ and is_zombie_mode stands in ready_norm, the bite and the death, and the
 * three belong together: production by timer is disabled just where the store is handed out.
 */
#include "game/character/plant/plant_sun_producer_base.h"

#include <memory>

#include "game/character/character_scene_builder.h"
#include "game/character/components/sleep_component.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/producer_clips.h"
#include "game/core/character_registry.h"

namespace lk::game {

PlantSunProducerBase::PlantSunProducerBase(std::string name, PlantType plant_type, bool releases_on_bites)
    : Plant000Base(std::move(name), plant_type), releases_on_bites_(releases_on_bites) {}

CreateSunComponent* PlantSunProducerBase::create_sun_component() const {
    return get_node_as<CreateSunComponent>("CreateSunComponent");
}

void PlantSunProducerBase::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "producer", name());
    auto sun = std::make_unique<CreateSunComponent>();
    sun->sun_value = numbers.whole("sun_value", sun->sun_value, 0, 10000);
    sun->num_create_sun = numbers.whole("num_create_sun", sun->num_create_sun, 1, 20);
    sun->create_time_range_first = numbers.range("first_interval", sun->create_time_range_first, 0.1, 1000.0);
    sun->create_time_range_other = numbers.range("later_interval", sun->create_time_range_other, 0.1, 1000.0);
    sun->set_position(numbers.pair("sun_from", {0.0, -40.0}, -200.0, 200.0));
    numbers.report_unknown();
    CharacterSceneBuilder::add_owned(*this, std::move(sun), *this);
}

void PlantSunProducerBase::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    CreateSunComponent* sun = create_sun_component();
    if (!sun)
        return;
    signal_update_speed.connect(sun, [sun](double product) { sun->owner_update_speed(product); });
    // The suffix is passed as a call and not as a text, so a kind whose form changes later gets
    // the right clip at each production.
    ProducerClips::follow(*this, sun->create_sun_timer(), [this] { return clip_suffix(); });
    if (SleepComponent* sleep = sleep_component()) {
        // Both signals run the same call, since play_held asks the plant itself whether it sleeps.
        sleep->signal_is_sleep.connect(this, [this] { ProducerClips::play_held(*this, clip_suffix()); });
        sleep->signal_not_is_sleep.connect(this, [this] { ProducerClips::play_held(*this, clip_suffix()); });
    }
}

void PlantSunProducerBase::ready_norm() {
    Plant000Base::ready_norm();
    if (CreateSunComponent* sun = create_sun_component(); sun && releases_on_bites_ && is_zombie_mode)
        sun->disable_component(ComponentNormBase::E_IsEnableFactor::GameMode);
}

void PlantSunProducerBase::_be_zombie_eat_once_special(Character000Base* attack_zombie) {
    Plant000Base::_be_zombie_eat_once_special(attack_zombie);
    if (CreateSunComponent* sun = create_sun_component(); sun && releases_on_bites_ && is_zombie_mode)
        sun->_on_be_eat_once();
}

void PlantSunProducerBase::character_death() {
    // Runs before the base class's death and only while is_death is false, so a further call on a
    // dead plant hands out no more suns.
    if (CreateSunComponent* sun = create_sun_component();
        sun && releases_on_bites_ && is_zombie_mode && !is_death)
        sun->_on_character_death();
    Plant000Base::character_death();
}

}  // namespace lk::game
