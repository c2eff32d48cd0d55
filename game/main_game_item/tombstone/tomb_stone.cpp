/*
 * Takes a gravestone from its rise out of the ground to its removal, raising zombies in between.
 * The constructor hangs two pictures under mask nodes; _ready clips them at the ground line, moves
 * them down and starts rise. init_tombstone must come before create_new_zombie, which takes the
 * lane from row_col. new_zombie marks the stone as busy: create_new_zombie sets it, and watch_rise
 * clears it when the climbing time is over.
 */
#include "game/main_game_item/tombstone/tomb_stone.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_material.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/fx/bomb_particles.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

namespace {

// Clods of soil thrown up around the stone as it breaks out of the ground.
ParticleEmitter2D::Parameters dirt() {
    ParticleEmitter2D::Parameters p = bomb_particles::dirt_burst();
    p.amount = 12;
    p.emission_sphere_radius = 24.0;
    p.initial_velocity_min = 40.0;
    p.initial_velocity_max = 110.0;
    p.scale_min = 0.4;
    p.scale_max = 0.8;
    p.visibility_rect = Rect2{-100.0, -160.0, 200.0, 200.0};
    return p;
}

Sprite2D* picture(Node2D& mask, std::string name, Vector2 size) {
    auto* sprite = mask.make_child<Sprite2D>(std::move(name));
    sprite->set_centered(false);
    // Puts the picture's bottom middle on the sprite's position: a 64 by 84 stone is shifted by
    // (-32, -84).
    sprite->set_offset({-size.x / 2.0, -size.y});
    // The ground mask is set on the parent node, so without this the picture would not be clipped.
    sprite->set_use_parent_material(true);
    return sprite;
}

std::string cell_text(const std::array<int, 2>& row_col) {
    return "(" + std::to_string(row_col[0]) + ", " + std::to_string(row_col[1]) + ")";
}

}  // namespace

TombStone::TombStone() : Node2D("TombStone") {
    // Behind the plants of its cell: the grave buster grips it from the front.
    set_z_index(-1);
    mound_mask_ = make_child<Node2D>("MoundMask");
    mound_mask_->set_position(kMaskOrigin);
    mound_ = picture(*mound_mask_, "mound", {76.0, 24.0});
    mound_->set_position(kMoundRest);
    tombstone_mask_ = make_child<Node2D>("TombstoneMask");
    tombstone_mask_->set_position(kMaskOrigin);
    stone_ = picture(*tombstone_mask_, "tombstone", {64.0, 84.0});
    stone_->set_position(kStoneRest);
    // The mound lies in front of the stone's foot.
    mound_mask_->set_z_index(1);
    particles_ = make_child<ParticleEmitter2D>("GPUParticles2D");
    particles_->set_parameters(dirt());
    // The dirt stays off until _ready restarts the emitter.
    particles_->set_emitting(false);
    particles_->set_position({0.0, -20.0});
    particles_->set_z_index(2);
    // This sets textures on both sprites, so it has to come after they are made.
    _init_random_frame();
}

std::string TombStone::stone_texture(int frame) {
    return "res://assets/image/item/tombstone/tombstone_" + std::to_string(frame) + ".svg";
}

std::string TombStone::mound_texture(int frame) {
    return "res://assets/image/item/tombstone/mound_" + std::to_string(frame) + ".svg";
}

void TombStone::_init_random_frame() {
    // One number picks both textures, which keeps the stone and its mound matched.
    frame_ = int(RandomSource::global().randi_range(0, kFrameCount - 1));
    stone_->set_texture(stone_texture(frame_));
    mound_->set_texture(mound_texture(frame_));
}

void TombStone::init_tombstone(PlantCell& cell) {
    // The weak reference lets tombstone_death find out whether the cell still exists.
    plant_cell = WeakRef<PlantCell>(&cell);
    row_col = cell.row_col;
}

void TombStone::_ready() {
    clip_at_ground();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("gravestone_rumble");
    particles_->restart();
    mound_->set_position(kMoundStart);
    // At y = 150 the 84 px high stone has its top at 66 in the mask, so 39 px stand above the
    // ground at 105; at rest its top is at 19.
    stone_->set_position(kStoneStart);
    run(rise());
}

void TombStone::clip_at_ground() {
    // The mask works with a screen height, so the ground line goes through the mask node's screen
    // transform. In the stone's own frame it lies at -120 + 105 = -15, just above the origin.
    const double ground_y = tombstone_mask_->get_screen_transform().xform(Vector2{0.0, kGroundInMask}).y;
    Ref<CanvasMaterial> mask = CanvasMaterial::make_mask(ground_y);
    tombstone_mask_->set_material(mask);
    mound_mask_->set_material(mask);
}

Task TombStone::rise() {
    co_await wait(kRiseWait);
    Ref<Tween> tween = create_tween(this);
    // Without a tween the pictures jump to their resting places, so the stone does not stay sunk.
    if (!tween) {
        mound_->set_position(kMoundRest);
        stone_->set_position(kStoneRest);
        co_return;
    }
    tween->tween_property(mound_, &Node2D::position, &Node2D::set_position, kMoundRest, kMoundRiseTime);
    tween->tween_property(stone_, &Node2D::position, &Node2D::set_position, kStoneRest, kStoneRiseTime);
}

void TombStone::create_new_zombie(ZombieType new_zombie_type, double anim_multiply) {
    if (is_busy()) {
        print_line("当前墓碑正在生产僵尸");
        return;
    }
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    LK_FAIL_COND(zombies == nullptr,
                 "tombstone " + cell_text(row_col) + ": no zombie manager to raise a zombie");
    // The climbing time below is 1 / anim_multiply, so zero would make it infinite and a negative
    // speed would make it negative.
    LK_FAIL_COND(anim_multiply <= 0.0, "tombstone: a rising speed of " + std::to_string(anim_multiply));
    const int lane = row_col[0];
    Zombie000Base::InitDict dict;
    dict[Zombie000Base::E_ZInitAttr::CharacterInitType] =
        Variant(int(Character000Base::E_CharacterInitType::IsNorm));
    dict[Zombie000Base::E_ZInitAttr::Lane] = Variant(lane);
    // The zombie appears at the stone's x but at the lane's own spawn height.
    const Vector2 at{global_position().x, zombies->lane_spawn_global_position(lane).y};
    Zombie000Base* zombie = zombies->create_norm_zombie(new_zombie_type, zombies->zombie_row(lane), dict, at);
    // A failed creation leaves new_zombie as it was, so the stone can take the next request.
    if (!zombie)
        return;
    new_zombie = WeakRef<Node>(zombie);
    zombie->zombie_up_from_tombstone(anim_multiply);
    // A speed of 2 keeps the stone busy for 0.5 s.
    run(watch_rise(new_zombie, 1.0 / anim_multiply));
}

Task TombStone::watch_rise(WeakRef<Node> zombie, double up_time) {
    co_await wait(up_time);
    // If the first zombie dies early and a second is raised meanwhile, the first watch ends while
    // new_zombie holds the second one. The comparison keeps it from clearing that mark.
    if (new_zombie.get() == zombie.get())
        new_zombie = WeakRef<Node>();
}

void TombStone::start_be_grave_buster_eat() {
    // The sinking is a relative move, so a second start would lower the stone twice. Once risen,
    // it goes from y = 103 to 133, and failure_eat_tombstone brings it back.
    if (is_being_eaten_)
        return;
    is_being_eaten_ = true;
    stone_->set_position(stone_->position() + Vector2{0.0, kEatenDepth});
}

void TombStone::failure_eat_tombstone() {
    // Without a start before it, this would lift the stone 30 px above its place.
    if (!is_being_eaten_)
        return;
    is_being_eaten_ = false;
    stone_->set_position(stone_->position() - Vector2{0.0, kEatenDepth});
}

void TombStone::tombstone_death() {
    // The cell updates its data while the stone still exists; a cell that is already gone is
    // skipped.
    if (PlantCell* cell = plant_cell.get())
        cell->tombstone_death_update_plant_cell_data();
    queue_free();
}

void TombStone::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::TOMBSTONE.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<TombStone>(); });
}

}  // namespace lk::game
