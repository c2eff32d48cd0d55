/*
 * Adds one-time growth to the sun producer. ready_norm sets the small sun value and starts the
 * grow timer; its timeout sets is_grow, raises the value and changes the clips. Since is_grow also
 * decides clip_suffix, it has to be set before a clip is chosen. A save restores the grown state
 * directly, without the grow clip.
 */
#include "game/character/plant/plant_010_sun_shroom.h"

#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/sleep_component.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/producer_clips.h"

namespace lk::game {

const PlantKindClass<Plant010SunShroom> kPlant010SunShroomClass{PlantType::P010SunShroom};

Plant010SunShroom::Plant010SunShroom()
    : PlantSunProducerBase("Plant010SunShroom", PlantType::P010SunShroom, true),
      grow_timer_(make_child<SpeedScaledTimer>("GrowTimer")) {
    is_sleep_in_day_ = true;
    grow_timer_->set_one_shot(true);
    grow_timer_->timeout.connect(this, [this] { _on_grow_timer_timeout(); });
}

void Plant010SunShroom::add_kind_components(const CharacterKindEntry& entry) {
    PlantSunProducerBase::add_kind_components(entry);
    FamilyNumbers numbers(entry, "sun_shroom", name());
    time_grow = numbers.real("time_grow", time_grow, 0.1, 10000.0);
    mini_sun_value = numbers.whole("mini_sun_value", mini_sun_value, 0, 10000);
    norm_sun_value = numbers.whole("norm_sun_value", norm_sun_value, 0, 10000);
    numbers.report_unknown();
    grow_timer_->set_base_time(time_grow);
    if (SleepComponent* sleep = sleep_component()) {
        sleep->sleep_influence_components.emplace_back(create_sun_component());
        // Its sleep clips draw its own Zs.
        if (const Node* b = body(); b && b->find_child("Mushroom_zzz"))
            sleep->show_picture = false;
    }
}

void Plant010SunShroom::ready_norm_signal_connect() {
    PlantSunProducerBase::ready_norm_signal_connect();
    signal_update_speed.connect(grow_timer_,
                                [this](double product) { grow_timer_->owner_update_speed(product); });
}

void Plant010SunShroom::ready_norm() {
    PlantSunProducerBase::ready_norm();
    if (CreateSunComponent* sun = create_sun_component())
        sun->change_sun_value(mini_sun_value);
    // Loading saved state has to come after this method, which would otherwise put a grown plant
    // back to mini_sun_value and start its timer again.
    grow_timer_->start_work(time_grow);
}

void Plant010SunShroom::_on_grow_timer_timeout() {
    is_grow = true;
    if (CreateSunComponent* sun = create_sun_component())
        sun->change_sun_value(norm_sun_value);
    // The test stops at is_sleeping(), so a sleeping plant never starts the "grow" clip and goes
    // straight to its "_grown" clips, as does one for which that clip cannot be played.
    if (is_sleeping() || !ProducerClips::play(*this, "grow"))
        ProducerClips::play_held(*this, clip_suffix());
}

PlantStateMap Plant010SunShroom::gat_save_game_data_plant() const {
    PlantStateMap map = PlantSunProducerBase::gat_save_game_data_plant();
    // This class adds the flag alone; the time already spent growing is not put into the map here.
    map.is_grow = is_grow;
    return map;
}

void Plant010SunShroom::load_game_data_plant(const PlantStateMap& map) {
    PlantSunProducerBase::load_game_data_plant(map);
    // A map without the value counts as not grown, and the timer started by ready_norm keeps
    // running.
    is_grow = map.is_grow.value_or(false);
    if (is_grow) {
        // Stopped so that the timeout does not come later and play the growth of a plant that has
        // already grown.
        grow_timer_->stop();
        if (CreateSunComponent* sun = create_sun_component())
            sun->change_sun_value(norm_sun_value);
        ProducerClips::play_held(*this, clip_suffix());
    }
}

}  // namespace lk::game
