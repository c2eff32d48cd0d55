#pragma once
// TivvetManager: the conductor of a dance troupe, a child of one of its members. It keeps the troupe's
// five slots (-1 the leader; 0 the lane above, 1 the lane below, 2 100 px toward the house, 3 100 px
// behind) and runs the troupe clock, an animation player of its own whose step ends drive the dance:
// every member is sent the same step and facing at the same moment. The troupe walks only while every
// slot is free to walk and moves at the slowest member's speed. An empty slot (a member died) is filled
// by the leader's next summon; a slot without a place (the edge of the lawn, a pool lane) is closed.
// Game thread; the clock runs on game time at the troupe's speed.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace lk {
class SceneLibrary;
}  // namespace lk

namespace lk::game {

class Zombie009Tivvet;

class TivvetManager : public Node {
  public:
    static constexpr std::string_view kArmraise = "armraise";
    static constexpr std::string_view kArmraiseEnd = "armraise_end";
    static constexpr std::string_view kWalk = "walk";
    static constexpr std::string_view kPoint = "point";
    static constexpr double kArmraiseSeconds = 0.6;
    static constexpr double kWalkSeconds = 1.0;
    static constexpr double kBlendSeconds = 0.2;
    static constexpr int kLeaderSlot = -1;
    static constexpr int kSlotCount = 5;
    static constexpr double kNeighbourX = 100.0;
    static constexpr int kCallsPerPoint = 2;

    // What a slot holds: a member, nobody (may be filled) or closed (never tried again).
    struct Slot {
        WeakRef<Zombie009Tivvet> member;
        bool closed = false;
        bool is_norm = true;                // free to walk
        double speed_factor_product = 1.0;  // the member's speed product
    };
    struct AnimationInfo {
        std::string name;
        double curr_scale = 1.0;
        double current_time = 0.0;
        double total_time = 1.0;
        double speed = 1.0;
        double progress = 0.0;
    };
    struct Place {
        int lane = -1;
        Vector2 pos;
    };

    TivvetManager();
    static void register_scene(SceneLibrary& library);

    int curr_master_id = kLeaderSlot;
    std::string current_animation{kArmraise};
    int time_anim = 0;
    double curr_scale = 1.0;  // facing of the current step: +1 toward the house, -1 away
    double animation_origin_speed = 1.0;
    double init_random_speed = 1.0;
    double animation_curr_speed = 1.0;
    int time_need_call_zombie = 0;
    bool is_hypnotized = false;

    Slot& slot(int id) { return slots_[size_t(id + 1)]; }
    const Slot& slot(int id) const { return slots_[size_t(id + 1)]; }
    Zombie009Tivvet* member(int id) const;
    void put_member(int id, Zombie009Tivvet& member);

    void start_anim();
    void init_anim_speed(double origin_speed, double random_factor);
    void change_speed_factor_product(int dancer_id, double speed_product);
    void change_move(int dancer_id, bool is_norm);
    void update_all_walk();
    // Some slot is empty (closed slots count as filled).
    bool judge_need_call_dance() const;
    AnimationInfo get_current_animation_info() const;
    // The summon: a dancer for every empty slot that has a place.
    void call_zombie_dancer();
    static std::optional<Place> get_new_zombie_dancer_lane_and_glo_pos(int slot, int lane,
                                                                       Vector2 leader_pos);
    // The member leaves its slot (death, hypnosis).
    void dancer_leave(int dancer_id, double own_speed_factor);
    void change_manager_parent();

    void _on_animation_player_animation_finished(const std::string& name);

  private:
    void update_all_zombie_speed_factor_product();
    void broadcast();

    AnimationPlayer* clock_;
    std::array<Slot, kSlotCount> slots_{};
};

}  // namespace lk::game
