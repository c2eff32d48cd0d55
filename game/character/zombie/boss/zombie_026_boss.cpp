/*
 * Runs the robot boss as a set of activities (spawn, head attack, stomp, bungee drop, RV) that
 * exclude each other by flags. Timers start them, and the end of an animation clip or a wait
 * finishes them. A head attack, drop or RV that comes due at the wrong moment is kept pending, and
 * play_idle_animation(), the common way back to idle, picks it up. start_boss_enter() comes first,
 * finish_enter() holds the boss still, and start_boss_game() sets the timers going. Ice pauses the
 * timers of make_timer() together; death stops and frees them.
 */
#include "game/character/zombie/boss/zombie_026_boss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/time/scene_tree.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/lawn_grid.h"
#include "game/battle_seams/zombie_row.h"
#include "game/camera/main_game_camera.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/boss/boss_anim_controller.h"
#include "game/character/zombie/boss/boss_ball_manager.h"
#include "game/character/zombie/boss/boss_clone.h"
#include "game/character/zombie/boss/boss_dev_keys.h"
#include "game/character/zombie/boss/boss_driver.h"
#include "game/character/zombie/boss/boss_family.h"
#include "game/character/zombie/boss/boss_rv.h"
#include "game/character/zombie/boss/boss_sound.h"
#include "game/character/zombie/boss/boss_stomp_component.h"
#include "game/character/zombie/boss/death_light.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/sound_manager.h"
#include "game/fx/boss/boss_explosion_particles.h"
#include "game/fx/boss/boss_fire_spray_particles.h"
#include "game/fx/boss/boss_ice_spray_particles.h"

namespace lk::game {

const ZombieKindClass<Zombie026Boss> kZombie026BossClass{ZombieType::Z026Zombieboss};

namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;
using Z = ZombieType;

// A block of two rows by three columns.
Zombie026Boss::CrushGroup block(int top_row, int left_column) {
    Zombie026Boss::CrushGroup cells;
    // For example, block(2, 1) gives six cells: rows 2 and 3, each with columns 1, 2 and 3.
    for (int row = top_row; row < top_row + 2; ++row) {
        for (int column = left_column; column < left_column + 3; ++column)
            cells.push_back({row, column});
    }
    return cells;
}

// Top row and left column of each block. The largest values, row 3 and column 2, reach row 4 and
// column 4, so these blocks stay within five rows and five columns. They overlap, so a cell can
// belong to several blocks.
constexpr std::array<std::array<int, 2>, 10> kCrushBlocks = {
    {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {1, 1}}};
// Where the RV lands on a block of the front lawn (cells 80 x 100 from global (-70, 80)): its middle.
constexpr Vector2 kLawnOrigin{-70.0, 80.0};
constexpr Vector2 kCellSize{80.0, 100.0};

Vector2 screen_to_global(Vector2 screen) {
    return screen + MainGameCamera::kLawnView;
}

// Registers a call that has no result under a name and answers with an empty Variant. The callable
// is copied into the stored lambda, so what it captures, here the boss's this, must live as long
// as the registration.
template <class F>
void register_call(Zombie026Boss& boss, std::string name, F fn) {
    boss.register_method(std::move(name), [fn](const VariantList& args) {
        fn(args);
        return Variant();
    });
}

}  // namespace

Zombie026Boss::Zombie026Boss() : Zombie000Base("Zombie026Boss", ZombieType::Z026Zombieboss) {
    random_speed_range = {1.0, 1.0};
    // A kind listed twice is drawn twice as often: in phase 2 Z003Cone comes up in two of three
    // draws.
    phase1_zombie_types = {Z::Z001Norm, Z::Z002Flag};
    phase2_zombie_types = {Z::Z001Norm, Z::Z003Cone, Z::Z003Cone};
    phase3_zombie_types = {Z::Z003Cone, Z::Z005Bucket, Z::Z008Football};
    phase4_zombie_types = {Z::Z005Bucket, Z::Z008Football, Z::Z037BlackFootball};
    // The two vectors run in parallel: position i belongs to group i. For row 0 and column 1 the
    // position is x = -70 + 80 * 2.5 = 130 and y = 80 + 100 * 1 = 180, halfway across columns 1 to
    // 3 and on the border between rows 0 and 1.
    for (const auto& [row, column] : kCrushBlocks) {
        rv_crush_groups.push_back(block(row, column));
        rv_crush_positions.push_back(kLawnOrigin +
                                     Vector2{kCellSize.x * (column + 1.5), kCellSize.y * (row + 1)});
    }
    register_method("_is_head_animation",
                    [this](const VariantList&) { return Variant(_is_head_animation()); });
    register_call(*this, "spawn_trophy", [this](const VariantList&) { spawn_trophy(); });
    register_call(*this, "crush_pending_grids", [this](const VariantList&) { crush_pending_grids(); });
    register_call(*this, "_play_sfx", [this](const VariantList& args) {
        if (!args.empty())
            _play_sfx(args[0].to_string());
    });
    register_call(*this, "death_explosion", [this](const VariantList&) {
        if (auto* explosion = get_node_as<BossExplosionParticles>("BossExplosion"))
            explosion->burst();
    });
}

void Zombie026Boss::add_kind_components(const CharacterKindEntry& entry) {
    const BossFamily family = BossFamily::read(entry.family(BossFamily::kName));
    std::array<std::vector<ZombieType>*, BossFamily::kPhases> phases = {
        &phase1_zombie_types, &phase2_zombie_types, &phase3_zombie_types, &phase4_zombie_types};
    // A phase that the family data leaves out keeps the list from the constructor.
    for (size_t i = 0; i < phases.size(); ++i) {
        if (family.phase_zombie_types[i])
            *phases[i] = *family.phase_zombie_types[i];
    }
    add_child(std::make_unique<BossBallManager>());
    add_child(std::make_unique<BossSound>());
    add_child(std::make_unique<BOSSstompComponent>());
    add_scene_parts(*this, entry);
    add_child(std::make_unique<DeathLight>());
    auto explosion = std::make_unique<BossExplosionParticles>();
    // One-shot and not emitting from the start: the emitter waits for the registered call
    // death_explosion, which looks it up by the name BossExplosion.
    ParticleEmitter2D::Parameters once = explosion->parameters();
    once.one_shot = true;
    explosion->set_parameters(std::move(once));
    explosion->set_emitting(false);
    explosion->set_position({-60.0, -160.0});
    // This index is relative to the boss, whose own index is kDepth, so the sum comes to
    // kHeadEffectDepth.
    explosion->set_z_index(kHeadEffectDepth - kDepth);
    add_child(std::move(explosion));
    // The sprays are children of the head part so that they move with it. Without a head part
    // neither is created.
    if (auto* head = get_node_as<Node2D>(kHeadPart)) {
        auto fire = std::make_unique<BossFireSprayParticles>("HeadFire");
        fire->set_position({-60.0, 40.0});
        head->add_child(std::move(fire));
        auto ice = std::make_unique<BossIceSprayParticles>("HeadIce");
        ice->set_position({-60.0, 40.0});
        head->add_child(std::move(ice));
    }
}

// Shared by the boss and its clones: create_clones() calls it for each clone too, so a part added
// here appears on all of them.
void Zombie026Boss::add_scene_parts(Node& root, const CharacterKindEntry& entry) {
    root.add_child(std::make_unique<BossRV>());
    BossDriver::add_player(root, entry);
    root.add_child(std::make_unique<BossDriver>());
    root.add_child(std::make_unique<BungeeController>());
    root.add_child(std::make_unique<RVKey>());
}

BossBallManager* Zombie026Boss::ball_manager() const {
    return get_node_as<BossBallManager>("Ball");
}

BossSound* Zombie026Boss::sound() const {
    return get_node_as<BossSound>("Sound");
}

BOSSstompComponent* Zombie026Boss::stomp() const {
    return get_node_as<BOSSstompComponent>("STOMP");
}

// ---------------------------------------------------------------------------------------------------
// Creation, placement, ready

void Zombie026Boss::_ready() {
    Zombie000Base::_ready();
    // The placement may move the boss to another parent, so it waits until the ready call is over.
    call_deferred([this] { place(); });
}

// Runs deferred from _ready() and again from create_clones(), which lays the clones out from the
// position and lane settled here. A repeat does no harm, as the boss changes parent only when it
// is not yet under the battle's root. The position must be set before the lane, which is read from
// it.
void Zombie026Boss::place() {
    // A show screen (the almanac) frames its figure itself: the placement is the battle's.
    const BattleContext* running = BattleContext::running();
    if (!running)
        return;
    set_global_position(screen_to_global(is_show_mode() ? kShowScreenPosition : kBattleScreenPosition));
    if (!is_show_mode()) {
        take_lane_from_position();
        if (parent() != running->root)
            reparent(running->root, true);
    }
    set_z_as_relative(false);
    set_z_index(kDepth);
}

// Leaves the lane and row type as they are when no battle is running or no lane is found. A row
// that is not a pool counts as land.
void Zombie026Boss::take_lane_from_position() {
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    const int nearest = zombies ? zombies->lane_nearest_to(global_position().y) : -1;
    if (nearest < 0)
        return;
    lane = nearest;
    curr_zombie_row_type =
        zombies->lane_row_type(nearest) == ZombieRowType::Pool ? ZombieRowType::Pool : ZombieRowType::Land;
}

// A timer made here shares the boss's fate: pause_activities() and resume_activities() stop and
// continue it, and boss_character_death() frees it. A new member that points to such a timer must
// therefore be set to null there too.
Timer* Zombie026Boss::make_timer(std::string name, bool one_shot) {
    auto timer = std::make_unique<Timer>(std::move(name));
    timer->set_one_shot(one_shot);
    Timer* added = add_child(std::move(timer));
    _timers_to_pause.push_back(added);
    return added;
}

void Zombie026Boss::ready_norm() {
    Zombie000Base::ready_norm();
    if (HpComponent* hp = hp_component())
        hp->set_death_hp(kDeathHp);
    // The cast gives null if the animation component is of another class, hence the tests of
    // boss_anim() further down.
    boss_anim_ = dynamic_cast<BossAnimController*>(anim_component());
    for (std::string_view path : {kFireParticles, kIceParticles}) {
        if (auto* effect = get_node_as<CanvasItem>(path)) {
            // An absolute depth, so the spray is drawn at kHeadEffectDepth whatever the depth of
            // the part it hangs on.
            effect->set_z_as_relative(false);
            effect->set_z_index(kHeadEffectDepth);
        }
    }
    // The cool-down and the delay end in the same handler, so an attack that was put off is tried
    // again under the same conditions as a new one. HeadIdleTimer has no handler because
    // head_attack_sequence() waits for its timeout directly.
    ball_timer_ = make_timer("BallTimer", true);
    ball_timer_->timeout.connect(this, [this] { on_ball_timer(); });
    head_idle_timer_ = make_timer("HeadIdleTimer", true);
    cool_down_timer_ = make_timer("HeadAttackCoolDown", true);
    cool_down_timer_->timeout.connect(this, [this] { on_head_attack_timer(); });
    delay_timer_ = make_timer("HeadAttackDelay", true);
    delay_timer_->timeout.connect(this, [this] { on_head_attack_timer(); });
    if (BossAnimController* anim = boss_anim())
        anim->signal_animation_finished.connect(
            this, [this](const std::string& clip) { on_animation_finished(clip); });
    signal_zombie_hp_loss.connect(this, [this](int, int) { on_hp_loss(); });
    hide_head_effects();
    set_physics_process(true);
}

// The figure on a show screen takes no hits and fades in. Its HeadIdle clip goes on because
// on_animation_finished() plays it again each time it ends.
void Zombie026Boss::ready_show() {
    Zombie000Base::ready_show();
    boss_anim_ = dynamic_cast<BossAnimController*>(anim_component());
    hide_head_effects();
    set_hurt_boxes(false);
    BossAnimController* anim = boss_anim();
    if (!anim)
        return;
    anim->signal_animation_finished.connect(this,
                                            [this](const std::string& clip) { on_animation_finished(clip); });
    Color faded = modulate();
    faded.a = 0.0f;
    set_modulate(faded);
    if (Ref<Tween> fade = create_tween(this)) {
        faded.a = 1.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, faded, kFadeInSeconds);
    }
    anim->set_speed_scale(1.0);
    anim->travel_to("HeadIdle");
}

// ---------------------------------------------------------------------------------------------------
// Looks and speed

void Zombie026Boss::hide_head_effects() {
    for (std::string_view path : {kFireParticles, kIceParticles, kEyeGlow, kMouthGlow}) {
        if (auto* effect = get_node_as<CanvasItem>(path))
            effect->set_visible(false);
    }
    // Hiding alone would leave the emitters producing particles out of sight, so emission is
    // stopped as well.
    for (std::string_view path : {kFireParticles, kIceParticles}) {
        if (auto* emitter = get_node_as<ParticleEmitter2D>(path))
            emitter->set_emitting(false);
    }
}

// Everything is hidden first, so that a change from ice to fire does not leave the eye and mouth
// glow on, which belong to ice alone.
void Zombie026Boss::show_head_effect(BallType type) {
    hide_head_effects();
    const bool fire = type == BallType::FIRE;
    for (std::string_view path : fire ? std::vector<std::string_view>{kFireParticles}
                                      : std::vector<std::string_view>{kIceParticles, kEyeGlow, kMouthGlow}) {
        if (auto* effect = get_node_as<CanvasItem>(path))
            effect->set_visible(true);
    }
    if (auto* emitter = get_node_as<ParticleEmitter2D>(fire ? kFireParticles : kIceParticles))
        emitter->set_emitting(true);
}

// Called after each change of the ice state, so that the sprays keep their own colours.
void Zombie026Boss::reset_particle_tints() {
    for (std::string_view path : {kFireParticles, kIceParticles}) {
        if (auto* effect = get_node_as<CanvasItem>(path))
            effect->set_self_modulate(BodyCharacter::kWhite);
    }
}

// The slowed speed wins wherever the controller allows slowing; otherwise Idle has its own scale
// and every other state runs at 1. Each travel() passes through here, so a scale set by hand lasts
// only until the next one.
void Zombie026Boss::choose_speed(std::string_view new_state) {
    BossAnimController* anim = boss_anim();
    if (!anim)
        return;
    if (_is_decelerated && anim->should_decelerate())
        anim->set_speed_scale(decelerate_speed_scale);
    else
        anim->set_speed_scale(new_state == "Idle" ? idle_speed_scale : 1.0);
}

void Zombie026Boss::travel(std::string_view state) {
    choose_speed(state);
    if (BossAnimController* anim = boss_anim())
        anim->travel_to(state);
}

void Zombie026Boss::_physics_process(double delta) {
    Zombie000Base::_physics_process(delta);
    BossAnimController* anim = boss_anim();
    // The ice speeds are applied again at each physics step because travel() sets the scale anew.
    // Frozen goes before slowed. The dying transition is left alone: a boss that dies frozen would
    // otherwise stop in HeadLeave and not reach its death. Once dead, only the Death state is
    // still governed.
    if (!anim || (is_death && anim->get_current_state() != "Death") || _is_dying_transition)
        return;
    if (_is_frozen)
        anim->set_speed_scale(0.0);
    else if (_is_decelerated && anim->should_decelerate())
        anim->set_speed_scale(decelerate_speed_scale);
}

// Switches the boss and its clones together under one enable factor, so that a call with true
// lifts what an earlier call with false set. A clone that is already gone reads as null and is
// passed over.
void Zombie026Boss::set_hurt_boxes(bool on) {
    if (HurtBoxComponent* box = hurt_box_component())
        on ? box->enable_component(Reason::InitType) : box->disable_component(Reason::InitType);
    for (const WeakRef<BossClone>& ref : _clones) {
        BossClone* clone = ref.get();
        HurtBoxComponent* box = clone ? clone->hurt_box_component() : nullptr;
        if (box)
            on ? box->enable_component(Reason::InitType) : box->disable_component(Reason::InitType);
    }
}

// Keeps a spawn or a head attack from starting. ready_for_sequence() asks a similar question for
// the drop and the RV, but it leaves out ice and adds show mode, death and the presence of the
// animation controller.
bool Zombie026Boss::busy() const {
    return _is_head_attacking || _is_stomping || _is_spawning || _is_bungee_active || _is_rv_active ||
           _is_frozen;
}

bool Zombie026Boss::_is_head_animation() const {
    const BossAnimController* anim = boss_anim();
    return anim && anim->is_head_animation();
}

void Zombie026Boss::_play_sfx(std::string_view key) {
    if (BossSound* player = sound())
        player->play(key);
}

void Zombie026Boss::spawn_trophy() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateTrophy, global_position());
}

// ---------------------------------------------------------------------------------------------------
// Entry, start and the return to idle

void Zombie026Boss::start_boss_enter() {
    if (_is_stomping || _is_frozen || is_show_mode())
        return;
    // While this is set, finish_enter() holds the boss still instead of letting it act;
    // start_boss_game() clears it.
    _waiting_for_game_start = true;
    hide_head_effects();
    // Movement and attack stay off during the entry. play_idle_animation() turns them on again
    // under the same factor.
    if (MoveComponent* move = move_component())
        move->disable_component(Reason::InitType);
    if (AttackComponentBase* bite = attack_component())
        bite->disable_component(Reason::InitType);
    set_hurt_boxes(true);
    BossAnimController* anim = boss_anim();
    // Without an Enter clip no end of clip would ever lead to finish_enter(), so the boss goes
    // straight to idle.
    if (!anim || !anim->player() || !anim->player()->has_animation(BossAnimController::clip_of("Enter"))) {
        play_idle_animation();
        return;
    }
    anim->set_speed_scale(enter_speed_scale);
    Color faded = modulate();
    faded.a = 0.0f;
    set_modulate(faded);
    anim->travel_to("Enter");
    if (Ref<Tween> fade = create_tween(this)) {
        faded.a = 1.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, faded, kFadeInSeconds);
    }
}

void Zombie026Boss::finish_enter() {
    create_clones();
    if (!_waiting_for_game_start) {
        play_idle_animation();
        return;
    }
    // At speed 0 the boss stands still in Idle until start_boss_game() gives it idle_speed_scale.
    // Whoever starts the battle waits for boss_enter_finished before that call.
    if (BossAnimController* anim = boss_anim()) {
        anim->travel_to("Idle");
        anim->set_speed_scale(0.0);
    }
    boss_enter_finished.emit();
}

void Zombie026Boss::start_boss_game() {
    _waiting_for_game_start = false;
    if (BossAnimController* anim = boss_anim())
        anim->set_speed_scale(idle_speed_scale);
    start_spawn_cycle();
    start_head_attack_cool_down(false);
    if (BOSSstompComponent* stomper = stomp())
        stomper->start_stomp_timer();
}

void Zombie026Boss::play_idle_animation() {
    if (is_show_mode()) {
        if (BossAnimController* anim = boss_anim())
            anim->travel_to("HeadIdle");
        return;
    }
    if (is_death)
        return;
    // The return to idle is the moment a pending drop or RV waits for, so the state it returns from
    // (a spawn, a head, a stomp, a sequence) does not count against it: only the activities do.
    if (_pending_action != PendingAction::NONE && ready_for_sequence()) {
        // The pending action is taken out before the sequence begins, so one request leads to one
        // sequence and another that comes due meanwhile can be stored.
        const PendingAction action = std::exchange(_pending_action, PendingAction::NONE);
        if (action == PendingAction::BUNGEE)
            begin_bungee_sequence();
        else
            begin_rv_sequence();
        return;
    }
    // The attack is not started from here, since the boss has yet to travel to Idle, the state
    // on_head_attack_timer() asks for. The delay timer leads there a little later.
    if (_pending_head_attack_from_timer && !busy()) {
        _pending_head_attack_from_timer = false;
        if (delay_timer_)
            delay_timer_->start(kPendingHeadAttackDelay);
    }
    // An activity that is still running owns the animation and calls this method again at its end.
    // It must clear its own flag before that call, or the boss would stop here and not return to
    // Idle.
    if (_is_stomping || _is_head_attacking || _is_frozen || _is_bungee_active || _is_rv_active)
        return;
    hide_head_effects();
    if (MoveComponent* move = move_component())
        move->enable_component(Reason::InitType);
    if (AttackComponentBase* bite = attack_component())
        bite->enable_component(Reason::InitType);
    set_hurt_boxes(false);
    travel("Idle");
    // The spawn timer is started over at each return to idle, while a head-attack cool-down that
    // is already running goes on undisturbed.
    start_spawn_cycle();
    start_head_attack_cool_down(false);
}

// The controller's current state decides, not the name of the clip passed in. The head states
// match no branch because head_attack_sequence() waits for the same signal itself. A stomp's clips
// are left to the stomp component, and the Death clip has its own handler.
void Zombie026Boss::on_animation_finished(const std::string& /*clip*/) {
    if (_is_dying_transition)
        return;
    BossAnimController* anim = boss_anim();
    if (!anim)
        return;
    const std::string state = anim->get_current_state();
    if (is_show_mode()) {
        if (state == "HeadIdle") {
            anim->set_speed_scale(idle_speed_scale);
            anim->player()->play(BossAnimController::clip_of("HeadIdle"), 0.0);
        }
        return;
    }
    if (_is_stomping || is_death)
        return;
    if (state == "Enter") {
        finish_enter();
    } else if (state == "BungeeLeave") {
        finish_bungee_sequence();
    } else if (state == "RV") {
        finish_rv_sequence();
    } else if (state.starts_with("Spawn")) {
        // With the row at -1, a spawn delay that ends after the clip creates nothing, as
        // on_spawn_delay() returns on a negative row.
        _is_spawning = false;
        _current_spawn_row = -1;
        if (!_is_head_attacking)
            play_idle_animation();
    }
}

// ---------------------------------------------------------------------------------------------------
// Clones

void Zombie026Boss::create_clones() {
    place();
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    // A second call still repeats the placement but adds no further clones.
    if (!zombies || !_clones.empty())
        return;
    const CharacterKindEntry& entry = CharacterKindData::shipped().zombie(ZombieType::Z026Zombieboss);
    const auto& rows = zombies->all_zombie_rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The boss stands in its own lane itself: with five rows and lane 2, the clones get lanes
        // 0, 1, 3 and 4.
        if (int(i) == lane)
            continue;
        auto clone = std::make_unique<BossClone>();
        CharacterSceneBuilder::build_zombie(*clone, entry);
        add_scene_parts(*clone, entry);
        // These are set before add_child(), which brings the clone into the tree, so that its
        // ready step already finds them.
        clone->master_boss = this;
        clone->lane = int(i);
        clone->curr_zombie_row_type = rows[i]->zombie_row_type;
        clone->character_init_type = E_CharacterInitType::IsNorm;
        ZombieRow* row = rows[i];
        // The position is local to the row: the wanted global point, the boss's x at the row's own
        // spawn height, less the row's global position.
        clone->set_position(Vector2{global_position().x, row->zombie_create_position().global_position().y} -
                            row->global_position());
        BossClone* added = row->add_child(std::move(clone));
        // A new clone cannot be hit until the next set_hurt_boxes(true), which reaches it through
        // _clones.
        if (HurtBoxComponent* box = added->hurt_box_component())
            box->disable_component(Reason::InitType);
        added->add_to_group(std::string(kCloneGroup));
        _clones.emplace_back(added);
    }
}

void Zombie026Boss::destroy_clones() {
    for (const WeakRef<BossClone>& ref : _clones) {
        if (BossClone* clone = ref.get())
            clone->queue_free();
    }
    // The references go at once, so set_hurt_boxes() no longer reaches clones that are merely
    // queued for deletion.
    _clones.clear();
}

// ---------------------------------------------------------------------------------------------------
// Spawn cycle

int Zombie026Boss::phase() const {
    const HpComponent* hp = hp_component();
    const int body = hp ? hp->curr_hp() : 0;
    // Only the body's points count here, not get_all_hp(). The limits are exclusive: 60000 is
    // phase 1, 59999 phase 2, 55000 phase 3 and 4500 phase 4. Without a hit point component the
    // body counts as 0, which gives phase 4.
    if (body > 59999)
        return 1;
    if (body > 55000)
        return 2;
    if (body > 4500)
        return 3;
    return 4;
}

const std::vector<ZombieType>& Zombie026Boss::phase_zombie_types() const {
    switch (phase()) {
        case 1:
            return phase1_zombie_types;
        case 2:
            return phase2_zombie_types;
        case 3:
            return phase3_zombie_types;
        default:
            return phase4_zombie_types;
    }
}

void Zombie026Boss::start_spawn_cycle() {
    if (is_show_mode())
        return;
    if (!spawn_timer_) {
        spawn_timer_ = make_timer("SpawnTimer", false);
        spawn_timer_->timeout.connect(this, [this] { on_spawn_tick(); });
    }
    // The interval follows the body's points at each start: 29999 down to 6001 gives 4 s, 6000 and
    // below gives 2 s, and from 30000 up spawn_interval stays as it was set. Because the member
    // itself is overwritten, a value set from outside is lost once the points fall below 30000.
    const HpComponent* hp = hp_component();
    const int body = hp ? hp->curr_hp() : 0;
    if (body > 6000 && body < 30000)
        spawn_interval = 4.0;
    else if (body <= 6000)
        spawn_interval = 2.0;
    spawn_timer_->start(spawn_interval);
}

void Zombie026Boss::on_spawn_tick() {
    // A tick that finds the boss busy is dropped, not kept pending; while the repeating timer
    // runs, the next tick tries again.
    if (is_death || busy())
        return;
    // Clips are numbered from 1 and rows from 0, so Spawn3 serves row 2.
    const int index = int(random_->randi_range(1, 5));
    set_hurt_boxes(false);
    _current_spawn_row = index - 1;
    _is_spawning = true;
    // No further tick comes during the clip; the return to idle at its end starts the timer again.
    spawn_timer_->stop();
    travel("Spawn" + std::to_string(index));
    if (!spawn_delay_timer_) {
        spawn_delay_timer_ = make_timer("SpawnDelayTimer", true);
        spawn_delay_timer_->timeout.connect(this, [this] { on_spawn_delay(); });
    }
    // The zombie is created when this second timer ends, so that it appears some way into the
    // movement rather than at its start.
    spawn_delay_timer_->start(kSpawnDelaySeconds);
}

void Zombie026Boss::on_spawn_delay() {
    const auto* marker = get_node_as<Node2D>(kSpawnMarker);
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (_current_spawn_row < 0 || is_death || !marker || !zombies)
        return;
    const std::vector<ZombieType>& kinds = phase_zombie_types();
    ZombieRow* row = zombies->zombie_row(_current_spawn_row);
    if (kinds.empty() || !row)
        return;
    // The kind is drawn only now, from the phase the boss is in when the delay ends, not when the
    // clip began.
    const ZombieType kind = kinds[size_t(random_->randi_range(0, int64_t(kinds.size()) - 1))];
    InitDict dict{{E_ZInitAttr::CharacterInitType, Variant(int(E_CharacterInitType::IsNorm))},
                  {E_ZInitAttr::Lane, Variant(_current_spawn_row)},
                  {E_ZInitAttr::CurrWave, Variant(curr_wave)}};
    // The x comes from the spawn marker and the y from the row, so the zombie starts on its row's
    // line however high the marker is at that moment.
    zombies->create_norm_zombie(
        kind, row, std::move(dict),
        {marker->global_position().x, row->zombie_create_position().global_position().y});
}

// ---------------------------------------------------------------------------------------------------
// Head attack

double Zombie026Boss::draw_cool_down() const {
    const HpComponent* hp = hp_component();
    // Until on_hp_loss() has set _initial_total_hp there is no ratio to go by, so a fixed time is
    // used. After that the waits grow longer as the boss weakens. The limits are exclusive: a
    // ratio of exactly 0.5 draws from 60 to 90 s.
    if (_initial_total_hp <= 0 || !hp)
        return kFirstCoolDownSeconds;
    const double ratio = double(hp->get_all_hp()) / double(_initial_total_hp);
    if (ratio > 0.8)
        return random_->randf_range(40.0, 80.0);
    if (ratio > 0.5)
        return random_->randf_range(55.0, 80.0);
    if (ratio > 0.2)
        return random_->randf_range(60.0, 90.0);
    return random_->randf_range(100.0, 110.0);
}

void Zombie026Boss::start_head_attack_cool_down(bool force) {
    if (is_show_mode() || is_death || !cool_down_timer_)
        return;
    // play_idle_animation() asks for a cool-down after each spawn. If that restarted a running
    // one, frequent spawns would keep putting the head attack off, so only a forced call, made at
    // the end of an attack, draws a new time regardless.
    if (!force && !cool_down_timer_->is_stopped())
        return;
    cool_down_timer_->start(draw_cool_down());
}

void Zombie026Boss::on_head_attack_timer() {
    if (is_show_mode() || is_death)
        return;
    const BossAnimController* anim = boss_anim();
    // An attack that cannot start is only marked. play_idle_animation() turns the mark into a run
    // of the delay timer, which ends here again.
    if (!busy() && anim && anim->get_current_state() == "Idle")
        run(head_attack_sequence());
    else
        _pending_head_attack_from_timer = true;
}

// One attack goes through HeadEnter, HeadIdle, HeadAttack with its number, HeadIdle and HeadLeave.
// Each wait is followed by a test of dead_or_leaving(), because the boss can begin to die while
// the coroutine sleeps, and from then on the death methods own the animation and the flags.
Task Zombie026Boss::head_attack_sequence() {
    if (is_show_mode() || _is_stomping || is_death || _is_frozen || _is_bungee_active || _is_rv_active)
        co_return;
    // Whatever could ask for another attack is silenced, so requests that came due together lead
    // to a single attack.
    cool_down_timer_->stop();
    _pending_head_attack_from_timer = false;
    delay_timer_->stop();
    _is_head_attacking = true;
    // Drawn once per attack, so that the glow on the head and the ball thrown later are of the
    // same type.
    _current_ball_type = random_->randi_range(0, 1) == 0 ? BallType::FIRE : BallType::ICE;
    // No spawn may begin during the attack. The cycle starts again in play_idle_animation() at the
    // end.
    if (spawn_timer_)
        spawn_timer_->stop();
    if (spawn_delay_timer_)
        spawn_delay_timer_->stop();
    BossAnimController* anim = boss_anim();
    travel("HeadEnter");
    co_await anim->signal_animation_finished;
    if (dead_or_leaving())
        co_return;
    // The boss can be hit from here until it travels to HeadLeave.
    set_hurt_boxes(true);
    // The second pass stops after its HeadIdle wait, so the boss pauses once before the throw and
    // once after it but throws only once.
    for (int pass = 0; pass < 2; ++pass) {
        set_hurt_boxes(true);
        show_head_effect(_current_ball_type);
        travel("HeadIdle");
        head_idle_timer_->start(kHeadIdleSeconds);
        co_await head_idle_timer_->timeout;
        if (dead_or_leaving())
            co_return;
        if (pass == 1)
            break;
        const int index = int(random_->randi_range(1, 5));
        // Stored before the timer starts, because on_ball_timer() reads it fireball_spawn_delay
        // later. The index chooses the clip directly and the row through attack_row_mapping, whose
        // entries are counted from 0.
        _head_attack_data = {index, attack_row_mapping[size_t(index - 1)], _current_ball_type};
        ball_timer_->start(fireball_spawn_delay);
        travel("HeadAttack" + std::to_string(index));
        co_await anim->signal_animation_finished;
        if (dead_or_leaving())
            co_return;
    }
    travel("HeadLeave");
    set_hurt_boxes(false);
    co_await anim->signal_animation_finished;
    if (dead_or_leaving())
        co_return;
    hide_head_effects();
    // This must come before play_idle_animation(), which gives up while the flag is set.
    _is_head_attacking = false;
    set_hurt_boxes(false);
    play_idle_animation();
    // At or below kPeriodicAfterHeadAttackHp each completed head attack brings on a periodic
    // action without waiting for its timer. If play_idle_animation() has just begun a pending
    // sequence, the new action is stored as pending instead.
    if (const HpComponent* hp = hp_component();
        hp && hp->curr_hp() <= kPeriodicAfterHeadAttackHp && _initial_total_hp > 0)
        on_periodic_timer();
    start_head_attack_cool_down(true);
}

void Zombie026Boss::on_ball_timer() {
    if (is_death || !_is_head_attacking)
        return;
    if (BossBallManager* balls = ball_manager())
        balls->spawn_ball(_head_attack_data.index, _head_attack_data.row, int(_head_attack_data.ball_type));
}

// ---------------------------------------------------------------------------------------------------
// Periodic actions

void Zombie026Boss::on_hp_loss() {
    if (is_show_mode() || is_death)
        return;
    const HpComponent* hp = hp_component();
    if (!hp)
        return;
    // The first reported loss fixes the total that all later ratios are measured against. The
    // periodic timer is armed once, when the points fall to kPeriodicArmRatio of that total; from
    // then on on_periodic_timer() keeps it going.
    if (_initial_total_hp <= 0)
        _initial_total_hp = hp->get_all_hp();
    if (!_periodic_timer_activated && double(hp->get_all_hp()) <= kPeriodicArmRatio * _initial_total_hp) {
        _periodic_timer_activated = true;
        start_periodic_timer();
    }
}

void Zombie026Boss::start_periodic_timer() {
    if (is_show_mode() || is_death)
        return;
    const HpComponent* hp = hp_component();
    const double ratio =
        hp && _initial_total_hp > 0 ? double(hp->get_all_hp()) / double(_initial_total_hp) : 1.0;
    // Each full tenth of the points lost takes 5 s off the interval, down to the minimum. A ratio
    // of 0.65 gives trunc(3.5) = 3 steps, so 15 s less than the base.
    const double step = std::trunc((1.0 - ratio) * 100.0 / 10.0);
    const double interval = std::max(periodic_timer_min_interval, periodic_timer_base_interval - 5.0 * step);
    if (!periodic_timer_) {
        periodic_timer_ = make_timer("PeriodicTimer", true);
        periodic_timer_->timeout.connect(this, [this] { on_periodic_timer(); });
    }
    periodic_timer_->start(interval);
}

void Zombie026Boss::on_periodic_timer() {
    if (is_show_mode() || is_death)
        return;
    // The one-shot timer is started again first, so the chain goes on whatever becomes of this
    // action.
    start_periodic_timer();
    const HpComponent* hp = hp_component();
    const bool rv_allowed =
        hp && _initial_total_hp > 0 && double(hp->get_all_hp()) <= kRvAllowedRatio * _initial_total_hp;
    // Once the RV is allowed it comes in two of three draws (1 or 2) and the drop in the third.
    // Before that it is the drop each time. An action that cannot start now replaces the one
    // already pending, so at most one is held.
    const PendingAction action =
        rv_allowed && random_->randi_range(1, 3) < 3 ? PendingAction::RV : PendingAction::BUNGEE;
    if (action == PendingAction::RV && can_play_rv())
        start_rv_sequence();
    else if (action == PendingAction::BUNGEE && can_play_bungee())
        start_bungee_sequence();
    else
        _pending_action = action;
}

bool Zombie026Boss::ready_for_sequence() const {
    return !is_show_mode() && !is_death && !_is_head_attacking && !_is_stomping && !_is_spawning &&
           !_is_bungee_active && !_is_rv_active && boss_anim();
}

bool Zombie026Boss::can_play_bungee() const {
    // The order of the two tests matters: ready_for_sequence() has made sure that boss_anim() is
    // not null before it is used.
    return ready_for_sequence() && boss_anim()->get_current_state() == "Idle";
}

bool Zombie026Boss::can_play_rv() const {
    return can_play_bungee();
}

// ---------------------------------------------------------------------------------------------------
// Stomp hooks

void Zombie026Boss::pause_for_stomp() {
    // A second call must not get through: it would find the spawn timer already stopped and
    // overwrite the remembered state with false. The head-attack and periodic timers run on during
    // a stomp; what comes due is marked pending, as the stomp flag keeps it from starting.
    if (_is_stomping)
        return;
    _is_stomping = true;
    spawn_was_running_for_stomp_ = spawn_timer_ && !spawn_timer_->is_stopped();
    if (spawn_timer_)
        spawn_timer_->stop();
    set_hurt_boxes(false);
}

void Zombie026Boss::resume_after_stomp() {
    if (!_is_stomping)
        return;
    _is_stomping = false;
    if (spawn_was_running_for_stomp_)
        start_spawn_cycle();
    play_idle_animation();
}

// ---------------------------------------------------------------------------------------------------
// Bungee drop and RV crush

void Zombie026Boss::start_bungee_sequence() {
    if (can_play_bungee())
        begin_bungee_sequence();
}

// Does not test the boss's state itself. start_bungee_sequence() asks for Idle before it calls,
// while play_idle_animation() asks only that no activity is running, since it comes from another
// state.
void Zombie026Boss::begin_bungee_sequence() {
    _is_bungee_active = true;
    spawn_was_running_for_bungee_ = spawn_timer_ && !spawn_timer_->is_stopped();
    if (spawn_timer_)
        spawn_timer_->stop();
    set_hurt_boxes(false);
    travel("BungeeEnter");
    const BattleContext* battle = BattleContext::running();
    const LawnGrid* cells = battle ? battle->lawn : nullptr;
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (cells && zombies) {
        // A Fisher-Yates shuffle of the columns: the last entry changes places with one of entries
        // 0 to 2, then the middle one with entry 0 or 1.
        std::array<int, 3> columns = kBungeeColumns;
        for (size_t i = columns.size() - 1; i > 0; --i)
            std::swap(columns[i], columns[size_t(random_->randi_range(0, int64_t(i)))]);
        // At most one drop per column. It goes to a random row among those with a plant in that
        // column, or to any of rows 0 to 4 if the column is empty.
        for (int column : columns) {
            std::vector<int> planted;
            for (int row = 0; row < 5; ++row) {
                const LawnCell* cell = cells->lawn_cell(row, column);
                if (cell && cell->get_curr_plant_num() > 0)
                    planted.push_back(row);
            }
            const int target = planted.empty()
                                   ? int(random_->randi_range(0, 4))
                                   : planted[size_t(random_->randi_range(0, int64_t(planted.size()) - 1))];
            LawnCell* cell = cells->lawn_cell(target, column);
            ZombieRow* row = zombies->zombie_row(target);
            if (!cell || !row)
                continue;
            InitDict dict{{E_ZInitAttr::CharacterInitType, Variant(int(E_CharacterInitType::IsNorm))},
                          {E_ZInitAttr::Lane, Variant(target)},
                          {E_ZInitAttr::CurrWave, Variant(curr_wave)}};
            const Vector2 at{cell->global_cell_rect().center().x,
                             row->zombie_create_position().global_position().y};
            Zombie000Base* bungee =
                zombies->create_norm_zombie(bungee_zombie_kind, row, std::move(dict), at,
                                            zombies->drop_onto_cell(bungee_zombie_kind, *cell));
            if (!bungee)
                continue;
            // A drop is over when its zombie leaves the tree, for whatever reason, so death and a
            // normal departure both count. The pointer is used only for comparison in the handler.
            bungee->tree_exiting.connect(this, [this, bungee] { on_bungee_zombie_left(bungee); });
            active_bungees_.emplace_back(bungee);
        }
    }
    // With nothing dropped nothing would ever leave: the boss pulls its arm back at once.
    if (active_bungees_.empty())
        travel("BungeeLeave");
}

void Zombie026Boss::on_bungee_zombie_left(const Zombie000Base* zombie) {
    // References that already read as null are removed too; left in the list, they would keep it
    // from becoming empty and the boss would wait in its drop.
    std::erase_if(active_bungees_,
                  [zombie](const WeakRef<Zombie000Base>& ref) { return !ref.get() || ref.get() == zombie; });
    if (_is_bungee_active && active_bungees_.empty() && !is_death)
        travel("BungeeLeave");
}

void Zombie026Boss::finish_bungee_sequence() {
    // Cleared first, so that a bungee zombie leaving from now on does not send the boss to
    // BungeeLeave again.
    _is_bungee_active = false;
    for (const WeakRef<Zombie000Base>& ref : active_bungees_) {
        if (Zombie000Base* bungee = ref.get())
            bungee->queue_free();
    }
    active_bungees_.clear();
    if (spawn_was_running_for_bungee_)
        start_spawn_cycle();
    if (!is_death)
        play_idle_animation();
}

void Zombie026Boss::start_rv_sequence() {
    if (can_play_rv())
        begin_rv_sequence();
}

void Zombie026Boss::begin_rv_sequence() {
    _is_rv_active = true;
    spawn_was_running_for_rv_ = spawn_timer_ && !spawn_timer_->is_stopped();
    if (spawn_timer_)
        spawn_timer_->stop();
    set_hurt_boxes(false);
    if (!rv_crush_groups.empty()) {
        // The same index picks the cells and the landing point. The cells wait in
        // pending_rv_cells_ until crush_pending_grids() is called by name. A group without a
        // matching position sends the RV to the global origin.
        const size_t group = size_t(random_->randi_range(0, int64_t(rv_crush_groups.size()) - 1));
        pending_rv_cells_ = rv_crush_groups[group];
        const Vector2 target = group < rv_crush_positions.size() ? rv_crush_positions[group] : Vector2{};
        if (auto* rv = get_node_as<Node2D>(kRvPart))
            rv->set_global_position(target);
        if (auto* bungee = get_node_as<Node2D>(kBungeePart)) {
            // The bungee part goes to the landing point together with the RV. Its place is
            // remembered here so that finish_rv_sequence() can put it back.
            bungee_part_position_ = bungee->global_position();
            bungee->set_global_position(target);
        }
    }
    travel("RV");
}

void Zombie026Boss::crush_pending_grids() {
    if (!pending_rv_cells_.empty())
        crush_grids(pending_rv_cells_);
}

void Zombie026Boss::crush_grids(const CrushGroup& grids) {
    // Works only while an RV sequence is active, so a late or stray call by name leaves the lawn
    // alone.
    if (!_is_rv_active || is_death)
        return;
    const BattleContext* battle = BattleContext::running();
    const LawnGrid* cells = battle ? battle->lawn : nullptr;
    if (!cells)
        return;
    const auto [rows, columns] = cells->row_col();
    for (const auto& [row, column] : grids) {
        // Groups can be set freely, so cells outside the current lawn are skipped rather than
        // looked up.
        if (row < 0 || row >= rows || column < 0 || column >= columns)
            continue;
        if (LawnCell* cell = cells->lawn_cell(row, column))
            cell->be_gargantuar_attack(nullptr);
    }
}

// Cells shared by overlapping groups are struck once for each group that holds them. Like the
// single group, this has an effect only during an RV sequence.
void Zombie026Boss::crush_configured_grids() {
    for (const CrushGroup& group : rv_crush_groups)
        crush_grids(group);
}

void Zombie026Boss::finish_rv_sequence() {
    _is_rv_active = false;
    pending_rv_cells_.clear();
    // A zero vector stands for no remembered place, in which case the part stays where it is.
    if (auto* bungee = get_node_as<Node2D>(kBungeePart); bungee && bungee_part_position_ != Vector2{})
        bungee->set_global_position(bungee_part_position_);
    if (spawn_was_running_for_rv_)
        start_spawn_cycle();
    if (!is_death)
        play_idle_animation();
}

// ---------------------------------------------------------------------------------------------------
// Ice, bombs

void Zombie026Boss::pause_activities() {
    if (BossAnimController* anim = boss_anim())
        anim->set_speed_scale(0.0);
    // The timers are paused, not stopped, so each goes on with the time it had left. A head attack
    // that waits on one of them simply sleeps longer.
    for (Timer* timer : _timers_to_pause)
        timer->set_paused(true);
    if (BossSound* player = sound())
        player->pause_all();
}

void Zombie026Boss::resume_activities(double speed) {
    if (BossAnimController* anim = boss_anim())
        anim->set_speed_scale(speed);
    for (Timer* timer : _timers_to_pause)
        timer->set_paused(false);
    if (BossSound* player = sound())
        player->resume_all();
}

void Zombie026Boss::be_ice_freeze(double time, double new_time_ice_end_decelerate) {
    // Ice takes hold only while a head state plays; at other times the base class is not told
    // either.
    if (!_is_head_animation())
        return;
    Zombie000Base::be_ice_freeze(time, new_time_ice_end_decelerate);
    // A further freeze on a frozen boss reaches the base class again, but the activities are
    // paused only once.
    if (!_is_frozen) {
        _is_frozen = true;
        pause_activities();
    }
    reset_particle_tints();
}

void Zombie026Boss::_on_ice_freeze_timer_timeout() {
    Zombie000Base::_on_ice_freeze_timer_timeout();
    _is_frozen = false;
    // The boss leaves the freeze at the slowed speed, not at full speed.
    resume_activities(decelerate_speed_scale);
    reset_particle_tints();
}

void Zombie026Boss::be_ice_decelerate(double time) {
    if (!_is_head_animation())
        return;
    Zombie000Base::be_ice_decelerate(time);
    // A repeated slowdown is passed to the base class above but does not set the scale a second
    // time.
    if (!_is_decelerated) {
        _is_decelerated = true;
        if (BossAnimController* anim = boss_anim())
            anim->set_speed_scale(decelerate_speed_scale);
    }
    reset_particle_tints();
}

void Zombie026Boss::_on_ice_decelerate_timer_timeout() {
    Zombie000Base::_on_ice_decelerate_timer_timeout();
    if (_is_decelerated) {
        _is_decelerated = false;
        if (BossAnimController* anim = boss_anim())
            anim->set_speed_scale(anim->get_current_state() == "Idle" ? idle_speed_scale : 1.0);
    }
    reset_particle_tints();
}

// Ends a freeze and a slowdown at once. The timers are stopped so that their timeouts do not run
// later on a boss already thawed; then the overlay, the speed factors, the flags and the tint are
// undone one by one.
void Zombie026Boss::cancel_ice() {
    for (E_TimerType type : {E_TimerType::IceFreeze, E_TimerType::IceDecelerate}) {
        if (Timer* timer = all_timer(type))
            timer->stop();
    }
    if (Node* overlay = ice_effect())
        overlay->queue_free();
    update_speed_factor(1.0, E_Influence_Speed_Factor::IceFreezeSpeed);
    update_speed_factor(1.0, E_Influence_Speed_Factor::IceDecelerateSpeed);
    _is_frozen = false;
    _is_decelerated = false;
    resume_activities(1.0);
    // resume_activities() has set the scale to 1, which does not suit Idle, so it is chosen once
    // more by state.
    if (BossAnimController* anim = boss_anim())
        anim->set_speed_scale(anim->get_current_state() == "Idle" ? idle_speed_scale : 1.0);
    if (BodyCharacter* b = body())
        b->set_other_color(BodyCharacter::E_ChangeColors::IceColor, BodyCharacter::kWhite);
    reset_particle_tints();
}

void Zombie026Boss::be_bomb(int attack_value, bool is_cherry_bomb) {
    // The thaw comes before the damage, so a boss killed by this bomb enters its death with the
    // ice flags already cleared.
    if (is_cherry_bomb)
        cancel_ice();
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Penetration, false, false);
}

// ---------------------------------------------------------------------------------------------------
// Death

void Zombie026Boss::character_death() {
    // The general death call is led into the boss's own path, which may play HeadLeave first. The
    // base class's death follows from boss_character_death().
    _on_death_triggered();
}

void Zombie026Boss::destroy_balls() {
    SceneTree* scene_tree = tree();
    if (!scene_tree)
        return;
    // The list is held by value, since destroy_ball may take nodes out of the group during the
    // walk.
    const std::vector<Node*> balls = scene_tree->get_nodes_in_group("fireball");
    for (Node* ball : balls) {
        if (ball->has_method("destroy_ball"))
            ball->call("destroy_ball");
    }
}

void Zombie026Boss::_on_death_triggered() {
    // is_death is not yet set while HeadLeave plays, so death_triggered_ is what keeps further
    // hits from starting the death a second time.
    if (is_death || death_triggered_)
        return;
    death_triggered_ = true;
    hide_head_effects();
    destroy_balls();
    set_hurt_boxes(false);
    destroy_clones();
    // With these flags down, on_ball_timer() throws nothing and a bungee zombie that leaves no
    // longer changes the boss's state.
    _is_bungee_active = false;
    _is_rv_active = false;
    _is_spawning = false;
    _is_head_attacking = false;
    _pending_head_attack_from_timer = false;
    _pending_action = PendingAction::NONE;
    pending_rv_cells_.clear();
    for (Timer* timer : {ball_timer_, head_idle_timer_, cool_down_timer_, delay_timer_}) {
        if (timer)
            timer->stop();
    }
    _is_dying_transition = true;
    // Only a boss in a head state has to play HeadLeave before Death; from any other state the
    // death follows at once.
    if (_is_head_animation())
        run(dying_transition());
    else {
        _is_dying_transition = false;
        boss_character_death();
    }
}

Task Zombie026Boss::dying_transition() {
    BossAnimController* anim = boss_anim();
    anim->set_speed_scale(death_transition_speed);
    anim->travel_to("HeadLeave");
    set_hurt_boxes(false);
    co_await anim->signal_animation_finished;
    // Cleared only after the wait, so that on_animation_finished() ignores the end of HeadLeave.
    _is_dying_transition = false;
    boss_character_death();
}

void Zombie026Boss::boss_character_death() {
    if (BodyCharacter* b = body())
        b->set_other_color(BodyCharacter::E_ChangeColors::IceColor, BodyCharacter::kWhite);
    reset_particle_tints();
    if (is_death)
        return;
    // The qualified name is needed: a plain call would go to this class's override, which leads
    // back to _on_death_triggered() and returns at its guard.
    Character000Base::character_death();
    if (SoundManager* music = SoundManager::singleton())
        music->bgm_play().stop();
    hide_head_effects();
    destroy_balls();
    // The pointers are set to null right after this loop, because the timers are about to be freed
    // and the methods above take a null pointer as no timer.
    for (Timer* timer : _timers_to_pause) {
        timer->stop();
        timer->queue_free();
    }
    _timers_to_pause.clear();
    spawn_timer_ = spawn_delay_timer_ = ball_timer_ = head_idle_timer_ = cool_down_timer_ = delay_timer_ =
        periodic_timer_ = nullptr;
    // The is_death test in on_bungee_zombie_left() keeps these departures from sending the boss to
    // BungeeLeave over its Death clip.
    for (const WeakRef<Zombie000Base>& ref : active_bungees_) {
        if (Zombie000Base* bungee = ref.get())
            bungee->queue_free();
    }
    active_bungees_.clear();
    _is_spawning = _is_head_attacking = _pending_head_attack_from_timer = _is_stomping = _is_bungee_active =
        _is_rv_active = _is_dying_transition = false;
    _pending_action = PendingAction::NONE;
    pending_rv_cells_.clear();
    _head_attack_data = {};
    BossAnimController* anim = boss_anim();
    if (anim) {
        // The earlier listeners go first; done after the connect below, this would remove the
        // death handler as well. The new handler runs once, at the end of the Death clip, and
        // stops both kinds of processing.
        anim->signal_animation_finished.disconnect_all(this);
        // A boss that is still frozen enters Death at speed 0, in line with _physics_process(),
        // which holds that speed for as long as the ice lasts.
        anim->set_speed_scale(_is_frozen ? 0.0 : death_speed_scale);
        anim->travel_to("Death");
        anim->signal_animation_finished.connect(
            this,
            [this](const std::string&) {
                set_process(false);
                set_physics_process(false);
            },
            ConnectFlags::OneShot);
    }
}

}  // namespace lk::game
