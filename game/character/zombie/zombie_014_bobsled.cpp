/*
 * Runs the sled team from the push to what is left after its death. Battle set-up starts two
 * things side by side: a repeated ice check that costs hit points off the ice, and a task that
 * turns the push into the slide. is_sliding_ links that task to the clip choice. Death stops the
 * check and fades the sled, while death_language separately puts single riders in its place
 * through a deferred call that no longer depends on the sled.
 */
#include "game/character/zombie/zombie_014_bobsled.h"

#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/ice_trail.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/charred_component.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/move_component.h"

namespace lk::game {

const ZombieKindClass<Zombie014Bobsled> kZombie014BobsledClass{ZombieType::Z014Bobsled};
// The single rider a team leaves behind walks as an ordinary zombie.
const ZombieKindClass<Zombie001Norm> kZombie1001BobsledSingleClass{ZombieType::Z1001BobsledSingle};

Zombie014Bobsled::Zombie014Bobsled() : Zombie001Norm(ZombieType::Z014Bobsled) {
    set_name("Zombie014Bobsled");
    // Made here but started only in ready_norm, so the timer accessor is valid from construction
    // on while no ice is judged before the battle set-up.
    ice_check_ = make_child<Timer>("JudgeIsInIceRoadTimer");
    ice_check_->set_wait_time(kIceCheckSeconds);
    ice_check_->timeout.connect(this, [this] { judge_is_in_ice_road(); });
}

void Zombie014Bobsled::add_kind_components(const CharacterKindEntry& entry) {
    Zombie001Norm::add_kind_components(entry);
    auto* charred = get_node_as<CharredComponentZombieBobsled>("%CharredComponent");
    if (!charred)
        return;
    charred->sled = get_node_as<Node2D>(kSled);
    // Filled in the order of kRiders; a figure that is not found leaves a null entry at its index.
    for (size_t i = 0; i < kRiders.size(); ++i)
        charred->riders[i] = get_node_as<Node2D>(kRiders[i]);
}

void Zombie014Bobsled::ready_norm() {
    Zombie001Norm::ready_norm();
    ice_check_->start();
    run(push_then_slide());
}

Task Zombie014Bobsled::push_then_slide() {
    co_await wait(kPushSeconds);
    // The team may have died during the 4 s; without this test a dead sled would start moving at
    // speed and play the jump.
    if (is_death)
        co_return;
    // Set before the jump clip is played, so that walk_clip already answers "slide" for whatever
    // asks next. The jump is played directly because walk_clip knows only push and slide.
    is_sliding_ = true;
    if (MoveComponent* move = move_component())
        move->update_move_mode(MoveComponent::E_MoveMode::Speed);
    if (AnimationPlayer* clips = player())
        clips->play(std::string(kJump));
}

std::string Zombie014Bobsled::walk_clip() const {
    return std::string(is_sliding_ ? kSlide : kPush);
}

void Zombie014Bobsled::on_clip_finished(std::string_view name) {
    // The jump onto the sled gives way to the slide; the base restarts the others.
    Zombie001Norm::on_clip_finished(name == kJump ? kSlide : name);
}

bool Zombie014Bobsled::is_on_ice() const {
    const BattleContext* battle = BattleContext::running();
    const BattleZombies* zombies = battle ? battle->zombies : nullptr;
    // A lane outside the list, or no battle at all, counts as off the ice.
    if (!zombies || lane < 0 || lane >= int(zombies->all_ice_roads().size()))
        return false;
    const double reach = global_position().x - kIceReachX;
    for (const WeakRef<Node>& ref : zombies->all_ice_roads()[size_t(lane)]) {
        // A reference whose road is gone gives null and is skipped. The comparison is strict: for
        // a sled at x 400 the reach is 350, so a road with its left end at 349 carries it and one
        // ending at 350 does not.
        if (const auto* road = dynamic_cast<const IceTrail*>(ref.get()); road && road->left_x() < reach)
            return true;
    }
    return false;
}

void Zombie014Bobsled::judge_is_in_ice_road() {
    if (is_death || is_on_ice())
        return;
    // With a tick every 0.5 s, a sled off the ice loses 200 points a second, in steps of 100.
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(kOffIceLoss, AttackMode::Real, true, false);
}

void Zombie014Bobsled::character_death() {
    Zombie001Norm::character_death();
    ice_check_->stop();
    for (std::string_view rider : kRiders) {
        // Hiding keeps the figures in the tree, so death_language can still read their positions
        // whichever of the two runs first.
        if (auto* figure = get_node_as<CanvasItem>(rider))
            figure->set_visible(false);
    }
    run(fade_out());
}

Task Zombie014Bobsled::fade_out() {
    co_await wait(kFadeWaitSeconds);
    BodyCharacter* sled = body();
    Ref<Tween> fade = sled ? create_tween(this) : Ref<Tween>();
    if (fade) {
        // Only alpha changes; the colour the sled had at that moment is kept while it fades.
        // Without a body there is no tween and the sled is freed straight after the wait.
        Color clear = modulate();
        clear.a = 0.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kFadeSeconds);
        co_await fade->finished;
    }
    queue_free();
}

void Zombie014Bobsled::death_language() {
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    // Checked before anything is gathered: without a row for this lane the riders would have
    // nowhere to go.
    if (!zombies || !zombies->zombie_row(lane))
        return;
    // Positions, lane and wave are copied out now, because the sled may be freed before the
    // deferred call runs. A missing figure falls back to the sled's own x, so there are still four
    // riders.
    std::array<double, kRiders.size()> xs{};
    for (size_t i = 0; i < kRiders.size(); ++i) {
        const auto* figure = get_node_as<Node2D>(kRiders[i]);
        xs[i] = figure ? figure->global_position().x : global_position().x;
    }
    // The height comes from the lane and not from the figures, whose y is only their place on the
    // sled.
    const double y = zombies->lane_spawn_global_position(lane).y;
    const int at_lane = lane;
    const int wave = curr_wave;
    // Made after the step, on the lanes of the battle then running (none once it is gone).
    battle->root->call_deferred([at_lane, wave, xs, y] {
        const BattleContext* running = BattleContext::running();
        BattleZombies* made_by = running ? running->zombies : nullptr;
        if (!made_by)
            return;
        for (double x : xs) {
            // Built anew for each rider, since the call below moves the dictionary away.
            InitDict rider;
            rider[E_ZInitAttr::CharacterInitType] = Variant(int(E_CharacterInitType::IsNorm));
            rider[E_ZInitAttr::Lane] = Variant(at_lane);
            rider[E_ZInitAttr::CurrWave] = Variant(wave);
            made_by->create_norm_zombie(ZombieType::Z1001BobsledSingle, made_by->zombie_row(at_lane),
                                        std::move(rider), {x, y});
        }
    });
}

}  // namespace lk::game
