/*
 * Reacts to two events: a change of sleep picks the held clip again, and a bite on an awake shroom
 * turns the biter and then ends the plant.
 */
#include "game/character/plant/plant_013_hypno_shroom.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/sleep_component.h"
#include "game/character/plant/producer_clips.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const PlantKindClass<Plant013HypnoShroom> kPlant013HypnoShroomClass{PlantType::P013HypnoShroom};

Plant013HypnoShroom::Plant013HypnoShroom() : Plant000Base("Plant013HypnoShroom", PlantType::P013HypnoShroom) {
    is_sleep_in_day_ = true;
}

void Plant013HypnoShroom::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    if (SleepComponent* sleep = sleep_component()) {
        sleep->signal_is_sleep.connect(this, [this] { ProducerClips::play_held(*this); });
        sleep->signal_not_is_sleep.connect(this, [this] { ProducerClips::play_held(*this); });
    }
}

void Plant013HypnoShroom::_be_zombie_eat_once_special(Character000Base* attack_zombie) {
    // A sleeping shroom, or a biter that is null, dead or already hypnotised, leaves this hook
    // without effect, so the shroom is not spent on a bite that would turn nobody.
    if (is_sleeping() || !attack_zombie || attack_zombie->is_death || attack_zombie->is_hypno)
        return;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("MindControlled");
    attack_zombie->be_hypno();
    character_death();
}

}  // namespace lk::game
