/*
 * Keeps one water state that decides the clip, the attack status and the movement hold together.
 * Entering the pool leads from Land through Diving to Under; a bite leads through Surfacing to Up,
 * and its end through Sinking back to Under. change_is_swimming and change_is_attack begin these
 * steps, and the three methods registered by name complete them. Those three check for the state
 * they expect, so a late or repeated call does nothing.
 */
#include "game/character/zombie/zombie_012_snorkle.h"

#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/move_component.h"

namespace lk::game {

const ZombieKindClass<Zombie012Snorkle> kZombie012SnorkleClass{ZombieType::Z012Snorkle};

namespace {
using MoveFactor = MoveComponent::E_MoveFactor;
}  // namespace

Zombie012Snorkle::Zombie012Snorkle() : Zombie001Norm(ZombieType::Z012Snorkle) {
    set_name("Zombie012Snorkle");
    for (const auto& entry : {std::pair{"jump_to_pool_end", &Zombie012Snorkle::jump_to_pool_end},
                              std::pair{"up_to_attack_start", &Zombie012Snorkle::up_to_attack_start},
                              std::pair{"down_to_pool", &Zombie012Snorkle::down_to_pool}}) {
        // The member pointer is copied into the lambda because entry refers to a temporary list
        // that is gone after the loop.
        register_method(entry.first, [this, call = entry.second](const VariantList&) {
            (this->*call)();
            return Variant();
        });
    }
}

void Zombie012Snorkle::change_is_swimming(bool value) {
    if (is_death)
        return;
    is_swimming = value;
    BodyCharacter* swimmer = body();
    if (value) {
        water_ = Water::Diving;
        set_curr_be_attack_status(kIsJumpInPool);
        if (swimmer)
            swimmer->body_mask_start();
        // The dive carries it; the walk's ground marker must not.
        if (MoveComponent* move = move_component())
            move->update_move_factor(true, MoveFactor::IsAnimGap);
    } else {
        water_ = Water::Land;
        set_curr_be_attack_status(kIsNorm);
        if (Node2D* ground_shadow = shadow())
            ground_shadow->set_visible(true);
        if (swimmer)
            swimmer->body_mask_end();
        if (MoveComponent* move = move_component())
            move->update_move_factor(false, MoveFactor::IsAnimGap);
        const Vector2 at = global_position();
        set_global_position({at.x - kLeavePoolStepX, at.y});
    }
    // Comes after water_ has changed, since the clip choice reads it; called earlier, it would
    // pick the clip of the old state.
    play_walk_or_eat();
}

void Zombie012Snorkle::jump_to_pool_end() {
    if (water_ != Water::Diving)
        return;
    if (MoveComponent* move = move_component()) {
        // From here the zombie moves by speed instead of by its clip's ground marker, and the hold
        // set at the start of the dive is lifted.
        move->update_move_mode(MoveComponent::E_MoveMode::Speed);
        move->update_move_factor(false, MoveFactor::IsAnimGap);
    }
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(false);
    set_curr_be_attack_status(kIsDownPool);
    // change_is_attack leaves the state alone during the dive, so a bite that began then is picked
    // up here and the zombie surfaces at once.
    water_ = is_attack ? Water::Surfacing : Water::Under;
}

void Zombie012Snorkle::change_is_attack(bool value) {
    Zombie001Norm::change_is_attack(value);
    if (water_ == Water::Land || water_ == Water::Diving)
        return;
    if (value) {
        // A zombie that is already up stays up; going back to Surfacing would make it rise a
        // second time in the middle of a bite.
        if (water_ != Water::Up)
            water_ = Water::Surfacing;
        return;
    }
    // Also covers a bite that ends before the zombie is fully up. Movement is held until
    // down_to_pool lifts it, and if a new bite interrupts the sinking, the hold stays on until a
    // later descent completes.
    if (water_ == Water::Surfacing || water_ == Water::Up) {
        water_ = Water::Sinking;
        if (MoveComponent* move = move_component())
            move->update_move_factor(true, MoveFactor::IsAnimGap);
    }
}

void Zombie012Snorkle::up_to_attack_start() {
    if (water_ != Water::Surfacing)
        return;
    water_ = Water::Up;
    set_curr_be_attack_status(kIsNorm);
}

void Zombie012Snorkle::down_to_pool() {
    if (water_ != Water::Sinking)
        return;
    water_ = Water::Under;
    set_curr_be_attack_status(kIsDownPool);
    if (MoveComponent* move = move_component())
        move->update_move_factor(false, MoveFactor::IsAnimGap);
}

std::string Zombie012Snorkle::walk_clip() const {
    switch (water_) {
        case Water::Land:
            return Zombie001Norm::walk_clip();
        case Water::Diving:
            // eat_clip gives the same clip for this state, so a bite that starts or ends during
            // the dive finds it already playing and does not cut it short.
            return std::string(kDive);
        case Water::Sinking:
        case Water::Surfacing:
        case Water::Up:
            // Surfacing and Up share the descent clip with Sinking: with no bite the way leads
            // down, even if the clip is chosen before water_ has moved on.
            return std::string(kDiveAgain);
        case Water::Under:
            break;
    }
    return std::string(kSwim);
}

std::string Zombie012Snorkle::eat_clip() const {
    switch (water_) {
        case Water::Land:
            return Zombie001Norm::eat_clip();
        case Water::Diving:
            return std::string(kDive);
        case Water::Up:
            return std::string(kEatInPool);
        case Water::Under:
        case Water::Surfacing:
        case Water::Sinking:
            break;
    }
    // Plays until the state reaches Up; when this clip then ends, the inherited loop asks again
    // and gets the clip for eating in the pool.
    return std::string(kSurface);
}

void Zombie012Snorkle::character_death() {
    Zombie001Norm::character_death();
    // On land a timed removal runs beside the inherited one at the end of the death clip. A
    // swimming zombie has just the inherited one.
    if (!is_swimming)
        run(free_after_death());
}

Task Zombie012Snorkle::free_after_death() {
    co_await wait(kGoneAfterDeathSeconds);
    queue_free();
}

}  // namespace lk::game
