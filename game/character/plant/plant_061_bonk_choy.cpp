/*
 * Keeps the plant turned to its enemy and deals its punches. A detector of its own signals when an
 * enemy can be attacked; the handler compares body positions and writes that side's punch name
 * into the attack component. The constructor registers attack_once and play_sound by name, so that
 * the punch clip can call them.
 */
#include "game/character/plant/plant_061_bonk_choy.h"

#include <algorithm>

#include "engine/audio/audio_stream_player.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"
#include "game/character/components/detect_component_bonk_choy.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const PlantKindClass<PLant061BonkChoy> kPLant061BonkChoyClass{PlantType::P061BonkChoy};

PLant061BonkChoy::PLant061BonkChoy() : Plant000ShooterBase("PLant061BonkChoy", PlantType::P061BonkChoy) {
    register_method("attack_once", [this] { attack_once(); });
    register_method("play_sound", [this] { play_sound(); });
}

// The total is shared out and kept within 1 to 15: 4 enemies give min(37, 15) = 15, 20 give 7, and
// 200 give max(1, 0) = 1.
int PLant061BonkChoy::punch_value(int n) {
    return n > 0 ? std::max(1, std::min(kPunchTotal / n, kPunchCap)) : 0;
}

// Linear 1.0 gives 0 dB and 0.5 gives −5 dB. The formula would give −10 dB at 0, which can still
// be heard, so 0 has its own value.
double PLant061BonkChoy::punch_volume_db(double sfx_linear) {
    return sfx_linear == 0.0 ? kSilentDb : sfx_linear * 10.0 - 10.0;
}

DetectComponentBonkChoy* PLant061BonkChoy::facing_detector() const {
    return get_node_as<DetectComponentBonkChoy>("DetectComponent");
}

void PLant061BonkChoy::add_kind_components(const CharacterKindEntry& entry) {
    Plant000ShooterBase::add_kind_components(entry);
    auto* facing =
        CharacterSceneBuilder::add_owned(*this, std::make_unique<DetectComponentBonkChoy>(), *this);
    add_rays(*facing, *this, shooter_data().rays);
    // Sets the starting side, so attack_para need not wait for the detector's first signal.
    face(true);
}

void PLant061BonkChoy::ready_norm_signal_connect() {
    Plant000ShooterBase::ready_norm_signal_connect();
    DetectComponentBonkChoy* facing = facing_detector();
    if (!facing)
        return;
    facing->signal_can_attack.connect(this, [this, facing] {
        is_attack = true;
        const Character000Base* enemy = facing->enemy_can_be_attacked();
        const BodyCharacter* mine = body();
        // Without an enemy, its body or a "BodyCorrect" node the last side is kept; equal x
        // positions count as left.
        const Node2D* theirs =
            enemy && enemy->body() ? enemy->body()->get_node_as<Node2D>("BodyCorrect") : nullptr;
        if (theirs && mine)
            face(theirs->global_position().x > mine->global_position().x);
    });
    facing->signal_not_can_attack.connect(this, [this] { is_attack = false; });
}

void PLant061BonkChoy::face(bool right) {
    is_right = right;
    if (AttackComponentBulletBase* attack = bullet_attack_component())
        attack->attack_para = std::string(right ? kPunchRight : kPunchLeft);
}

void PLant061BonkChoy::attack_once() {
    const std::vector<Character000Base*> enemies = enemies_in_reach();
    strike_all(enemies, punch_value(int(enemies.size())), AttackMode::Real);
}

void PLant061BonkChoy::play_sound() {
    const SoundManager* sound = SoundManager::singleton();
    const double linear = sound ? sound->get_volum(SoundManager::Bus::SFX) : 1.0;
    auto* player = add_child(std::make_unique<AudioStreamPlayer>("BonkSound"));
    player->set_stream_key(kBonkFile);
    player->set_volume_db(punch_volume_db(linear));
    player->set_bus("SFX");
    player->finished.connect(player, [player] { player->queue_free(); });
    // The finished signal frees the player after the sound; without a stream nothing plays and it
    // would not come, so the node is freed at once.
    if (player->stream())
        player->play();
    else
        player->queue_free();
}

}  // namespace lk::game
