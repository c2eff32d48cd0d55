/*
 * Runs the boss's stomp from timer tick to crushed plants. A tick that finds the boss idle starts
 * the sequence, which picks a planted row, pauses the boss and travels to that row's clip; the
 * registered stomp_crush hits the row, and the end of the clip resumes the boss. active_ and
 * stomped_row_ tie these steps together: they are set at the start and cleared at the clip's end
 * or in cleanup.
 */
#include "game/character/zombie/boss/boss_stomp_component.h"

#include <memory>
#include <string>
#include <vector>

#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_grid.h"
#include "game/character/zombie/boss/boss_anim_controller.h"
#include "game/character/zombie/boss/zombie_026_boss.h"

namespace lk::game {

namespace {

// Null both for a cell that does not exist and for one without plants, so callers need a single
// check.
LawnCell* planted_cell(const LawnGrid& cells, int row, int column) {
    LawnCell* cell = cells.lawn_cell(row, column);
    return cell && cell->get_curr_plant_num() > 0 ? cell : nullptr;
}

}  // namespace

BOSSstompComponent::BOSSstompComponent(RandomSource& random) : BossPart("STOMP"), random_(&random) {
    register_method("stomp_crush", [this](const VariantList&) {
        stomp_crush();
        return Variant();
    });
}

void BOSSstompComponent::_ready() {
    // The base must run first: it finds the boss and schedules the connection to the clips.
    BossPart::_ready();
    auto timer = std::make_unique<Timer>("StompTimer");
    stomp_timer_ = add_child(std::move(timer));
    stomp_timer_->timeout.connect(this, [this] { on_tick(); });
    if (stomp_shake_scene)
        shake_ = add_child(std::make_unique<StompShake>(*random_));
}

void BOSSstompComponent::start_stomp_timer() {
    if (stomp_timer_)
        stomp_timer_->start(stomp_interval);
}

void BOSSstompComponent::stop_stomp_timer() {
    if (stomp_timer_)
        stomp_timer_->stop();
}

void BOSSstompComponent::pause_stomp() {
    // A stopped timer is not paused, so a pause cannot mark a countdown that is not running.
    if (stomp_timer_ && !stomp_timer_->is_stopped())
        stomp_timer_->set_paused(true);
}

void BOSSstompComponent::resume_stomp() {
    if (stomp_timer_)
        stomp_timer_->set_paused(false);
}

void BOSSstompComponent::set_stomp_speed(double speed) {
    stomp_speed = speed;
    // The controller is shared with the boss's other clips, so a new speed reaches it only during
    // a stomp; otherwise it is kept for the next one.
    if (BossAnimController* anim = controller(); anim && active_)
        anim->set_speed_scale(speed);
}

void BOSSstompComponent::cleanup() {
    if (stomp_timer_) {
        stomp_timer_->stop();
        stomp_timer_->queue_free();
        // Cleared so that later timer calls do nothing instead of reaching a freed node. With
        // active_ also false, a late stomp_crush is ignored.
        stomp_timer_ = nullptr;
    }
    stop_listening();
    active_ = false;
    stomped_row_ = -1;
}

void BOSSstompComponent::on_tick() {
    // The timer is restarted before the checks, so a tick that finds the boss busy only skips its
    // turn and the next one comes after another full stomp_interval.
    start_stomp_timer();
    const Zombie026Boss* owner = boss();
    if (!owner || owner->is_death || owner->_is_frozen || active_ || owner->_is_head_attacking ||
        owner->_is_spawning || owner->_is_bungee_active || owner->_is_rv_active)
        return;
    start_stomp_sequence();
}

void BOSSstompComponent::start_stomp_sequence() {
    Zombie026Boss* owner = boss();
    BossAnimController* anim = controller();
    if (active_ || !owner || owner->is_death || !anim)
        return;
    const BattleContext* battle = BattleContext::running();
    const LawnGrid* cells = battle ? battle->lawn : nullptr;
    if (!cells)
        return;
    std::vector<int> candidates;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        for (int column = kFirstColumn; column <= kLastColumn; ++column) {
            if (planted_cell(*cells, row, column)) {
                candidates.push_back(row);
                // One plant is enough, so each row is listed at most once. A row with three plants
                // and a row with one give two entries, and each is picked with equal chance.
                break;
            }
        }
    }
    if (candidates.empty())
        return;
    // Set only after every early return, since from here on the boss is paused and only the end of
    // a stomp clip resumes it.
    active_ = true;
    owner->pause_for_stomp();
    stomped_row_ = candidates[size_t(random_->randi_range(0, int64_t(candidates.size()) - 1))];
    anim->set_speed_scale(stomp_speed);
    anim->travel_to("Stomp" + std::to_string(stomped_row_));
}

void BOSSstompComponent::stomp_crush() {
    if (!active_ || stomped_row_ < 0)
        return;
    const BattleContext* battle = BattleContext::running();
    const LawnGrid* cells = battle ? battle->lawn : nullptr;
    if (!cells)
        return;
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        // Cells are checked again at the moment of impact, so what counts is the plants standing
        // now, not those seen when the row was chosen.
        LawnCell* cell = planted_cell(*cells, stomped_row_, column);
        if (!cell)
            continue;
        // A single shake node serves the whole row: it is moved to each planted cell in turn and
        // ends at the last one.
        if (StompShake* shake = shake_.get()) {
            shake->set_global_position(cell->global_cell_rect().center());
            shake->set_z_as_relative(false);
            shake->set_z_index(kShakeDepth);
            shake->set_scale({1.0, 1.0});
            shake->shake();
        }
        cell->be_gargantuar_attack(nullptr);
        cell->create_crater(kCraterSeconds);
    }
}

void BOSSstompComponent::on_clip_finished(const std::string& clip) {
    // Any clip with the stomp prefix ends the sequence; ends of other clips leave it running.
    if (!active_ || !clip.starts_with(kClipPrefix))
        return;
    // The state is cleared before the boss resumes, so whatever the boss does in that call finds
    // the stomp already over.
    active_ = false;
    stomped_row_ = -1;
    if (Zombie026Boss* owner = boss())
        owner->resume_after_stomp();
}

}  // namespace lk::game
