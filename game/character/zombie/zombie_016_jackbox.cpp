/*
 * Wires the jack-in-the-box zombie's fuse, blast area and tune together. The fuse lives in the
 * bomb component; its trigger signal calls _strigger_bomb, which sets is_pop, and from then on
 * both the walk and the eat clip are "pop" until that clip's end removes the zombie. Death and the
 * loss of the box each disable the fuse for a reason of their own. The tune is not driven by these
 * events alone: _process compares its pause and volume with the zombie's state every frame.
 */
#include "game/character/zombie/zombie_016_jackbox.h"

#include <memory>

#include "engine/audio/audio_stream_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/bomb_component_jackbox.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/family_numbers.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie016Jackbox> kZombie016JackboxClass{ZombieType::Z016Jackbox};

using Reason = ComponentNormBase::E_IsEnableFactor;

Zombie016Jackbox::Zombie016Jackbox() : Zombie001Norm(ZombieType::Z016Jackbox) {
    set_name("Zombie016Jackbox");
    // Registered by name so that a key in the "pop" clip can call it.
    register_method("sfx_jack_suprise", [this](const VariantList&) {
        sfx_jack_suprise();
        return Variant();
    });
}

BombComponentJackbox* Zombie016Jackbox::bomb_component() const {
    return get_node_as<BombComponentJackbox>("BombComponent");
}

void Zombie016Jackbox::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    FamilyNumbers numbers(entry, "jackbox", name());
    auto bomb = std::make_unique<BombComponentJackbox>();
    bomb->bomb_sfx = numbers.text("bomb_sfx", "explosion");
    // Each number has a default and bounds; here 5 when the entry gives none, within 0 to 100.
    bomb->probability_early_bomb = numbers.whole("probability_early_bomb", 5, 0, 100);
    bomb->early_time_range = numbers.range("early_time_range", {4.4, 7.45}, 0.1, 600.0);
    bomb->late_time_range = numbers.range("late_time_range", {20.22, 35.68}, 0.1, 600.0);
    const Vector2 at = numbers.pair("blast_position", {0.0, -50.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("blast_size", {200.0, 300.0}, 1.0, 1000.0);
    // Comes after the last read, when every key this kind uses has been asked for.
    numbers.report_unknown();
    BombComponentJackbox* added = CharacterSceneBuilder::add_owned(*this, std::move(bomb), *this);
    auto area = std::make_unique<Area2D>("Area2DBomb");
    area->set_position(at);
    // On no layer and not monitorable, the area only looks for others: the mask names the hurt
    // boxes of plants, zombies, hypnotised zombies and items.
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kPlantHurt | collision_layers::kZombieHurt |
                             collision_layers::kHypnoZombieHurt | collision_layers::kItemHurt);
    area->set_monitorable(false);
    area->make_child<CollisionShape2D>(Shape2D::rectangle(size));
    Area2D* blast = CharacterSceneBuilder::add_owned(*added, std::move(area), *this);
    // The area gets its owner from add_owned, but the shape inside it was made by make_child and
    // is given the zombie as owner here.
    blast->child(0)->set_owner(this);

    auto player = std::make_unique<AudioStreamPlayer>("JackTune");
    player->set_bus("SFX");
    player->set_stream_key(kTuneFile);
    // The stream is null when the file could not be loaded; ready_norm then does not start the
    // player either.
    if (const Ref<AudioStream>& stream = player->stream())
        stream->set_loop(true);
    tune_ = CharacterSceneBuilder::add_owned(*this, std::move(player), *this);
}

void Zombie016Jackbox::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    BombComponentJackbox* bomb = bomb_component();
    if (!bomb)
        return;
    bomb->signal_trigger_bomb.connect(this, [this] { _strigger_bomb(); });
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_hp_component_death.connect(bomb, [bomb] { bomb->disable_component(Reason::Death); });
    // Passes the zombie's speed product on to the fuse, so a product of 0 holds it and a slowed
    // zombie's fuse runs slower.
    signal_update_speed.connect(bomb, [bomb](double product) { bomb->owner_update_speed(product); });
}

void Zombie016Jackbox::ready_norm() {
    Zombie001Norm::ready_norm();
    if (AudioStreamPlayer* player = tune(); player && player->stream())
        player->play();
    set_process(true);
    // Comes after the base set-up and the start of the tune; _process pauses the tune on its next
    // run, since is_pop is then set.
    if (is_pot_zombie)
        _strigger_bomb();
}

void Zombie016Jackbox::_process(double) {
    AudioStreamPlayer* player = tune_.get();
    if (!player)
        return;
    // The first three flags are not reset in this class, so they silence the tune for good; a
    // speed product of 0 pauses it only until the zombie moves again.
    const bool still = is_death || is_pop || box_lost_ || speed_factor_product() == 0.0;
    if (player->stream_paused() != still)
        player->set_stream_paused(still);
    const SoundManager* sound = SoundManager::singleton();
    // Any volume above 0 leaves the player at 0 dB; only a volume of exactly 0 brings it down to
    // -99 dB.
    const double db = sound && sound->get_volum(SoundManager::Bus::SFX) == 0.0 ? kSilentDb : 0.0;
    if (player->volume_db() != db)
        player->set_volume_db(db);
}

void Zombie016Jackbox::_strigger_bomb() {
    // A second trigger, or one that arrives after death, changes nothing.
    if (is_pop || is_death)
        return;
    // Set before play_walk_or_eat, which would otherwise pick the ordinary clip again.
    is_pop = true;
    if (HpComponent* hp = hp_component())
        hp->set_curr_hp(kBurstHp);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("boing");
    play_walk_or_eat();
}

void Zombie016Jackbox::loss_iron_item() {
    Zombie001Norm::loss_iron_item();
    // Without this flag the next _process would resume the tune paused below.
    box_lost_ = true;
    if (BombComponentJackbox* bomb = bomb_component())
        bomb->disable_component(Reason::Lose);
    if (AudioStreamPlayer* player = tune())
        player->set_stream_paused(true);
}

void Zombie016Jackbox::sfx_jack_suprise() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("jack_suprise");
}

void Zombie016Jackbox::on_clip_finished(std::string_view name) {
    if (name == kPop && is_pop) {
        // The blast takes everything around the box but the box's own zombie, which goes with it.
        character_death_disappear();
        // The base would restart a clip here, on a zombie that has just been removed.
        return;
    }
    Zombie001Norm::on_clip_finished(name);
}

}  // namespace lk::game
