/*
 * Steers the nut with four pieces of shared state: lane(), direction.y, in_curr_lane_ and
 * curr_enemy_. The area signals strike a zombie at once inside a lane's band, or remember it
 * between lanes; the physics step then decides when the nut has arrived, left a band or passed an
 * outer row. _ready() must have filled the row heights first, and without them the nut just rolls
 * straight.
 */
#include "game/bullet/bullet_1001_bowling.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/random_source.h"

namespace lk::game {

void Bullet1001Bowling::spin(Node& nut, double delta) {
    if (auto* drawing = nut.get_node_as<Node2D>("Body/BodyCorrect"))
        drawing->set_rotation(drawing->rotation() + kRotationSpeed * delta);
}

void Bullet1001Bowling::_ready() {
    BulletLinear000Base::_ready();
    y_every_lane_.clear();
    if (const BattleContext* battle = BattleContext::running()) {
        for (const Node2D* row : battle->zombie_rows) {
            const auto* lane_row = dynamic_cast<const ZombieRow*>(row);
            // A row of another type still gets an entry, because the index in this list is the
            // lane number.
            y_every_lane_.push_back(lane_row ? lane_row->zombie_create_position().global_position().y : 0.0);
        }
    }
    if (Area2D* area = area_2d_attack())
        area->area_exited.connect(this, [this](Area2D* other) { _on_area_2d_attack_area_exited(other); });
}

// A lane outside the list gives the nut's own height, so its distance to that lane comes out as 0.
double Bullet1001Bowling::lane_y(int lane) const {
    return lane >= 0 && lane < int(y_every_lane_.size()) ? y_every_lane_[size_t(lane)] : global_position().y;
}

void Bullet1001Bowling::update_z_index_and_lane(int /*curr_lane*/, int target_lane) {
    set_lane(target_lane);
    set_z_index(target_lane * kLaneDepth + kDepthInLane);
}

void Bullet1001Bowling::_update_direction() {
    if (y_every_lane_.empty())
        return;
    // The outer lanes force the way inward. Elsewhere the first strike picks up or down at random
    // and later ones reverse it: with five lanes, a first strike in lane 2 that draws -1 heads for
    // lane 1, and a strike there turns the nut back towards lane 2.
    if (lane() <= 0)
        direction.y = 1.0;
    else if (lane() >= last_lane())
        direction.y = -1.0;
    else if (direction.y == 0.0)
        direction.y = RandomSource::global().randf() > 0.5 ? 1.0 : -1.0;
    else
        direction.y = -direction.y;
    update_z_index_and_lane(lane(), lane() + int(direction.y));
}

void Bullet1001Bowling::_physics_process(double delta) {
    BulletLinear000Base::_physics_process(delta);
    spin(*this, delta);
    if (y_every_lane_.empty() || is_queued_for_deletion())
        return;
    const double y = global_position().y;
    if (first_attack_end_) {
        if (y < y_every_lane_.front()) {
            update_z_index_and_lane(lane(), 0);
            _update_direction();
        } else if (y > y_every_lane_.back() + kBottomSlack) {
            update_z_index_and_lane(lane(), last_lane());
            _update_direction();
        }
    }
    // Measured against the lane the nut is heading for, since lane() changes before the nut gets
    // there. With that row at y 300, 291 is inside the band, 311 is outside, and exactly 310
    // changes nothing.
    const double off = std::abs(global_position().y - lane_y(lane()));
    if (!in_curr_lane_ && off < kBand) {
        if (Character000Base* met = curr_enemy_.get()) {
            if (met->lane == lane()) {
                attack_once(met);
                _update_direction();
            }
        } else {
            in_curr_lane_ = true;
        }
    } else if (in_curr_lane_ && off > kBand) {
        in_curr_lane_ = false;
        update_z_index_and_lane(lane(), lane() + int(direction.y));
    }
}

void Bullet1001Bowling::_on_area_2d_attack_area_entered(Area2D* area) {
    if (!area || is_queued_for_deletion())
        return;
    auto* character = area->owner_object_as<Character000Base>();
    if (!character || character->character_type() == CharacterType::Null) {
        print_error(kErrorNotCharacter);
        return;
    }
    if (character->character_type() == CharacterType::Plant) {
        print_error(kErrorPlant);
        return;
    }
    if ((character->curr_be_attack_status() & can_attack_zombie_status) == 0)
        return;
    if (in_curr_lane_) {
        if (character->lane != lane())
            return;
        // Cleared before the lane changes. If it stayed true, a strike in lane 2 heading down
        // would set lane 3, and the next physics step would take the distance to that row as
        // leaving the band and move on to lane 4.
        in_curr_lane_ = false;
        attack_once(character);
        _update_direction();
        first_attack_end_ = true;
        // Set after attack_once, because the strike reads bullet_mode.
        bullet_mode = AttackMode::BowlingSide;
        return;
    }
    curr_enemy_ = WeakRef<Character000Base>(character);
}

// Other zombies leaving the area don't matter; the remembered one must be dropped, or it would be
// struck on arrival without being touched.
void Bullet1001Bowling::_on_area_2d_attack_area_exited(Area2D* area) {
    if (area && area->owner_object() == curr_enemy_.get())
        curr_enemy_ = {};
}

}  // namespace lk::game
