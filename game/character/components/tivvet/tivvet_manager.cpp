/*
 * Keeps a troupe of dancers in step with one clock: an AnimationPlayer whose finished clips each
 * start the next one and broadcast it to the living members. Each slot holds a weak member, a
 * speed factor and a walk flag; the slowest factor and the combined walk flags apply to the whole
 * troupe. call_zombie_dancer fills vacant slots around the leader, while dancer_leave empties one
 * and moves the manager to another member if the leaver carried it. Call init_anim_speed before
 * reporting speed changes, since it overwrites every slot's factor.
 */
#include "game/character/components/tivvet/tivvet_manager.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"
#include "engine/core/log.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/zombie_009_tivvet.h"
#include "game/character/zombie/zombie_010_dancer.h"
#include "game/core/scene_registry.h"

namespace lk::game {

using E = Zombie000Base::E_ZInitAttr;

TivvetManager::TivvetManager() : Node("TivvetManager") {
    clock_ = make_child<AnimationPlayer>("AnimationPlayer");
    // The clips are given only a name and a length: they serve as the beat, while the members play
    // their own animations.
    for (auto [name, length] : {std::pair{kArmraise, kArmraiseSeconds},
                                std::pair{kArmraiseEnd, kArmraiseSeconds}, std::pair{kWalk, kWalkSeconds}})
        clock_->add_animation(std::string(name),
                              Ref<AnimationClip>(new AnimationClip(std::string(name), length)));
    clock_->animation_finished.connect(
        this, [this](const std::string& name) { _on_animation_player_animation_finished(name); });
}

void TivvetManager::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::TIVVET_MANAGER.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<TivvetManager>(); });
}

Zombie009Tivvet* TivvetManager::member(int id) const {
    // A dead zombie counts as absent even while its slot still points to it, so the loops below
    // need no death check of their own.
    Zombie009Tivvet* zombie = slot(id).member.get();
    return zombie && !zombie->is_death ? zombie : nullptr;
}

void TivvetManager::put_member(int id, Zombie009Tivvet& zombie) {
    slot(id).member = WeakRef<Zombie009Tivvet>(&zombie);
    // Filling a slot reopens it, so it counts as vacant again once this member is lost.
    slot(id).closed = false;
    zombie.dancer_id = id;
    zombie.tivvet_manager = WeakRef<TivvetManager>(this);
}

void TivvetManager::start_anim() {
    clock_->play(current_animation, 0.0);
}

void TivvetManager::init_anim_speed(double origin_speed, double random_factor) {
    animation_origin_speed = origin_speed;
    init_random_speed = random_factor;
    animation_curr_speed = origin_speed * random_factor;
    clock_->set_speed_scale(animation_curr_speed);
    // Every slot starts from the same factor, so an empty one does not hold the troupe back.
    for (Slot& s : slots_)
        s.speed_factor_product = random_factor;
}

void TivvetManager::change_speed_factor_product(int dancer_id, double speed_product) {
    slot(dancer_id).speed_factor_product = speed_product;
    update_all_zombie_speed_factor_product();
}

void TivvetManager::update_all_zombie_speed_factor_product() {
    // Empty slots take part in the minimum too. With an origin speed of 1.2 and factors 1, 1 and
    // 0.5, the clock runs at 0.6 and each living member is handed 0.5, the factor and not the
    // clock's speed.
    double slowest = slots_.front().speed_factor_product;
    for (const Slot& s : slots_)
        slowest = std::min(slowest, s.speed_factor_product);
    animation_curr_speed = animation_origin_speed * slowest;
    clock_->set_speed_scale(animation_curr_speed);
    for (int id = kLeaderSlot; id < kSlotCount - 1; ++id) {
        if (Zombie009Tivvet* zombie = member(id))
            zombie->manager_update_anim_speed(slowest);
    }
}

void TivvetManager::change_move(int dancer_id, bool is_norm) {
    slot(dancer_id).is_norm = is_norm;
    update_all_walk();
}

void TivvetManager::update_all_walk() {
    // A single slot that is not normal gives the whole troupe false; all of them must be normal
    // again before anyone gets true.
    const bool all = std::all_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.is_norm; });
    for (int id = kLeaderSlot; id < kSlotCount - 1; ++id) {
        if (Zombie009Tivvet* zombie = member(id))
            zombie->update_move(all);
    }
}

bool TivvetManager::judge_need_call_dance() const {
    // A vacancy is a slot other than the leader's that is open and has no living member. Closed
    // slots are left out, or a place that cannot be filled would keep asking for a call.
    return std::any_of(slots_.begin(), slots_.end(), [this](const Slot& s) {
        return !s.closed && (!s.member.get() || s.member.get()->is_death) && &s != &slot(kLeaderSlot);
    });
}

TivvetManager::AnimationInfo TivvetManager::get_current_animation_info() const {
    AnimationInfo info;
    info.curr_scale = curr_scale;
    info.speed = clock_->speed_scale();
    if (!clock_->is_playing()) {
        print_line("无动画播放");
        info.name = std::string(kArmraise);
        info.speed = animation_origin_speed;
        return info;
    }
    info.name = clock_->current_animation();
    info.current_time = clock_->current_animation_position();
    info.total_time = clock_->current_animation_length();
    // Guards against a clip of zero length, which reports progress 0.
    info.progress = info.total_time > 0.0 ? info.current_time / info.total_time : 0.0;
    return info;
}

void TivvetManager::_on_animation_player_animation_finished(const std::string&) {
    // From 0, the steps run 1, 2, 3 (arm raise), 4 (closing arm raise), 5, 6 (walk). The next
    // finish resets the count to 0 and calls this method again, which goes straight on to step 1,
    // so no beat is lost. The recursion is one level deep, as the count is then 0.
    if (time_anim == 6) {
        time_anim = 0;
        _on_animation_player_animation_finished({});
        return;
    }
    if (time_anim <= 3) {
        // The increment comes last in the condition, so a round counts only when a slot is vacant
        // and the leader lives. The leader points once kCallsPerPoint such rounds have gathered,
        // and the count starts afresh.
        if (time_anim == 0 && judge_need_call_dance() && member(kLeaderSlot) &&
            ++time_need_call_zombie >= kCallsPerPoint) {
            time_need_call_zombie = 0;
            member(kLeaderSlot)->anim_play(kPoint, curr_scale, 0.0, 1.0);
        }
        ++time_anim;
        current_animation = std::string(kArmraise);
        // Flipped at each of the four arm raises and left alone while walking, so a full round
        // ends with the sign it began with.
        curr_scale = -curr_scale;
        clock_->play(time_anim == 4 ? kArmraiseEnd : kArmraise, 0.0);
    } else {
        ++time_anim;
        current_animation = std::string(kWalk);
        clock_->play(kWalk, 0.0);
    }
    broadcast();
}

void TivvetManager::broadcast() {
    for (int id = kLeaderSlot; id < kSlotCount - 1; ++id) {
        if (Zombie009Tivvet* zombie = member(id))
            zombie->anim_play(current_animation, curr_scale, 0.0, 1.0);
    }
}

std::optional<TivvetManager::Place> TivvetManager::get_new_zombie_dancer_lane_and_glo_pos(
    int slot_id, int lane, Vector2 leader_pos) {
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (!zombies)
        return std::nullopt;
    switch (slot_id) {
        case 0:
        case 1: {
            // Slot 0 is the lane before the leader's and slot 1 the one after it. With the leader
            // in lane 0, slot 0 gives -1 and has no place; a pool lane has none either.
            const int other = lane + (slot_id == 0 ? -1 : 1);
            if (other < 0 || other >= zombies->zombie_lane_count() ||
                zombies->lane_row_type(other) == ZombieRowType::Pool)
                return std::nullopt;
            // The leader's x keeps the dancer level with it, while y comes from the other lane's
            // own spawn point.
            return Place{other, {leader_pos.x, zombies->lane_spawn_global_position(other).y}};
        }
        case 2:
            return Place{lane, {leader_pos.x - kNeighbourX, leader_pos.y}};
        case 3:
            return Place{lane, {leader_pos.x + kNeighbourX, leader_pos.y}};
        default:
            return std::nullopt;
    }
}

void TivvetManager::call_zombie_dancer() {
    Zombie009Tivvet* leader = member(kLeaderSlot);
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (!leader) {
        print_line("舞王不存在？有问题");
        return;
    }
    for (int id = 0; zombies && id < kSlotCount - 1; ++id) {
        Slot& s = slot(id);
        // Only open slots without a living member are filled, so calling again with a full troupe
        // creates nobody.
        if (s.closed || member(id))
            continue;
        const std::optional<Place> place =
            get_new_zombie_dancer_lane_and_glo_pos(id, leader->lane, leader->global_position());
        if (!place) {
            // Stays closed until put_member fills the slot, so later calls do not try this place
            // again.
            s.closed = true;
            continue;
        }
        Zombie000Base::InitDict dict{
            {E::CharacterInitType, Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
            {E::Lane, Variant(place->lane)}};
        // The slot is not filled here: the callback gives the new dancer its id and this manager,
        // and anything made that is not a Zombie010Dancer is left as it is.
        zombies->create_norm_zombie(ZombieType::Z010Dancer, zombies->zombie_row(place->lane), std::move(dict),
                                    place->pos, [this, id](Zombie000Base& made) {
                                        if (auto* dancer = dynamic_cast<Zombie010Dancer*>(&made))
                                            dancer->init_dancer_be_call(id, *this);
                                    });
    }
    update_all_walk();
}

void TivvetManager::dancer_leave(int dancer_id, double own_speed_factor) {
    Slot& s = slot(dancer_id);
    s.speed_factor_product = own_speed_factor;
    // Emptied before the updates and the change of parent below, so that the leaver is neither
    // driven any further nor chosen to carry the manager.
    s.member = {};
    // An empty slot must count as normal, or a dancer that left while halted would keep the others
    // from walking.
    s.is_norm = true;
    update_all_zombie_speed_factor_product();
    update_all_walk();
    if (curr_master_id == dancer_id)
        change_manager_parent();
}

void TivvetManager::change_manager_parent() {
    // The loop runs to the end, so the manager finishes under the living member with the highest
    // id. With nobody alive, parent and curr_master_id stay as they were.
    for (int id = kLeaderSlot; id < kSlotCount - 1; ++id) {
        if (Zombie009Tivvet* zombie = member(id); zombie && parent() != zombie) {
            reparent(zombie, false);
            curr_master_id = id;
        } else if (zombie) {
            curr_master_id = id;
        }
    }
}

}  // namespace lk::game
