/*
 * Gives bomb plants their shared parts: a bomb component with its blast area, built from the
 * kind's numbers, and a fuse. A plant with a fuse lights it on becoming ready if awake, or else
 * when its sleep component reports waking. light_fuse plays the explode clip and starts a wait
 * that ends in _explode, which by default only calls character_death. Whether the bomb goes off
 * with a death is decided in death_language.
 */
#include "game/character/plant/plant_bomb_base.h"

#include "engine/anim/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/body_character.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/sleep_component.h"
#include "game/character/family_numbers.h"
#include "game/core/global.h"

namespace lk::game {

PlantBombBase::PlantBombBase(std::string name, PlantType plant_type, bool has_fuse)
    : Plant000Base(std::move(name), plant_type), has_fuse_(has_fuse) {
    register_method("_explode", [this](const VariantList&) {
        _explode();
        return Variant();
    });
}

void PlantBombBase::_explode() {
    character_death();
}

BombComponentBase* PlantBombBase::bomb_component() const {
    return get_node_as<BombComponentBase>("%BombComponent");
}

// The explode clip's own length wins, so the wait matches the picture; the fuse number counts only
// where there is no such clip.
double PlantBombBase::fuse_time() const {
    const auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    const Ref<AnimationClip> clip = player ? player->get_animation(kExplode) : Ref<AnimationClip>();
    return clip ? clip->length() : fuse;
}

void PlantBombBase::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    std::unique_ptr<BombComponentBase> bomb = make_bomb_component();
    FamilyNumbers numbers(entry, "bomb", name());
    // The component's own values go in as defaults, so what make_bomb_component set holds where
    // the entry gives no number.
    bomb->bomb_lane = numbers.whole("bomb_lane", bomb->bomb_lane, -1, 20);
    bomb->bomb_value = numbers.whole("bomb_value", bomb->bomb_value, 0, 10000000);
    bomb->bomb_sfx = numbers.text("bomb_sfx", bomb->bomb_sfx);
    bomb->is_auto_bomb_in_death = numbers.flag("is_auto_bomb_in_death", bomb->is_auto_bomb_in_death);
    bomb->can_attack_zombie_status = entry.can_attack_zombie_status;
    const Vector2 at = numbers.pair("area_position", {0.0, -50.0}, -2000.0, 2000.0);
    const Vector2 size = numbers.pair("area_size", {240.0, 300.0}, 1.0, 4000.0);
    fuse = numbers.real("fuse", fuse, 0.0, 100.0);
    shake = numbers.real("shake", shake, 0.0, 100.0);
    numbers.report_unknown();
    BombComponentBase* added = CharacterSceneBuilder::add_owned(*this, std::move(bomb), *this, true);
    auto area = std::make_unique<Area2D>("Area2DBomb");
    area->set_position(at);
    // The area sits on no layer and looks only for the zombie hurt layer. Monitoring starts off,
    // so it detects nothing until that is switched on.
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kZombieHurt);
    area->set_monitoring(false);
    area->set_monitorable(false);
    area->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)));
    Area2D* area_added = CharacterSceneBuilder::add_owned(*added, std::move(area), *this);
    // The shape joined the area before the area was added to the bomb component, so its owner is
    // set separately.
    area_added->child(0)->set_owner(this);
    if (std::unique_ptr<Node> effect = make_bomb_effect())
        CharacterSceneBuilder::add_owned(*added, std::move(effect), *this);
    // A mushroom's sleep clip draws its own Zs.
    BodyCharacter* b = body();
    if (SleepComponent* sleep = sleep_component(); sleep && b && b->find_child(kRigZzz))
        sleep->show_picture = false;
}

void PlantBombBase::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    SleepComponent* sleep = sleep_component();
    // Plants without a fuse connect neither signal, so sleeping and waking play no clip from here
    // and light nothing.
    if (!sleep || !has_fuse_)
        return;
    sleep->signal_is_sleep.connect(this, [this] { play_clip(kSleep); });
    sleep->signal_not_is_sleep.connect(this, [this] { light_fuse(); });
}

void PlantBombBase::play_clip(std::string_view clip) {
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"); player && player->has_animation(clip))
        player->play(clip, 0.0);
}

void PlantBombBase::ready_norm() {
    Plant000Base::ready_norm();
    if (has_fuse_ && !is_sleeping())
        light_fuse();
}

void PlantBombBase::light_fuse() {
    // Both ready_norm and waking lead here, and the flag keeps a second call from starting another
    // wait. Dead plants and those not set up as IsNorm do not light.
    if (is_fuse_lit_ || is_death || character_init_type != E_CharacterInitType::IsNorm)
        return;
    is_fuse_lit_ = true;
    play_clip(kExplode);
    run(burn_fuse());
}

Task PlantBombBase::burn_fuse() {
    co_await wait(fuse_time());
    _explode();
}

void PlantBombBase::shake_camera() const {
    // A shake of 0 leaves the global strength as it was.
    if (Global* global = Global::singleton(); global && shake > 0.0)
        global->strength = shake;
}

void PlantBombBase::death_language() {
    Plant000Base::death_language();
    BombComponentBase* bomb = bomb_component();
    // A bomb that has already gone off, is not enabled or is not set to burst on death stops here,
    // with neither shake nor blast.
    if (!bomb || bomb->is_bomb() || !bomb->is_enabling() || !bomb->is_auto_bomb_in_death)
        return;
    shake_camera();
    bomb->judge_death_bomb();
}

}  // namespace lk::game
