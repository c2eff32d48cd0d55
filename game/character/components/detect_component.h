#pragma once
// DetectComponent: decides whether its character has something to attack, and which thing. Its
// children are overlap areas (rays) that look for the boxes of enemies; candidates are filtered by
// lane, by their attack status bits, by ladders and by item kind. Events (an area entering or leaving,
// a candidate changing lane, status or ladder, the target dying, re-enabling) only mark the detector;
// the judgement runs at most once, at the end of the physics step (or frame) the mark was made in, so
// it falls on the same step at any time scale (a mark made while the detector is held by a pause waits
// for its next frame). It takes the first candidate that passes in ray and overlap order (not the
// nearest) and ends with signal_can_attack or signal_not_can_attack, emitted at every judgement. Shooters ask
// the queries below for the nearest, all, flying or tracking targets.
//
// The owner decides what it looks for: a plant looks for zombies, a zombie or the grass plant for
// plants and hypnotised zombies, and the battle root's detector (is_battle_wide, set before entering)
// for zombies over the whole lawn without the lane filter. A brain or vase is remembered only while
// one of its boxes overlaps a ray, so nothing is struck once it has left the rays.
// Game thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_2d.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/character/character_000_base.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class DetectComponent : public ComponentNormBase {
  public:
    enum class E_LayType { PlantEnemy, ZombieEnemy, Item };
    // By E_LayType: the layers of the detection boxes and of the real hurt boxes.
    static constexpr std::array<uint32_t, 3> C_LayTypeValueDetection{4, 2 + 32, 2048};
    static constexpr std::array<uint32_t, 3> C_LayTypeValueReal{512, 256 + 1024, 4096};
    static constexpr uint32_t C_AttackZombieDetection = 16;

    // Bits of update_curr_collision_lay.
    static constexpr int kLookForZombies = 1;
    static constexpr int kLookForPlants = 2;
    // E_BeAttackStatusPlant: the bits of a plant's attack status.
    static constexpr int kPlantNorm = 1;
    static constexpr int kPlantFloat = 2;
    static constexpr int kPlantDown = 4;  // on the ground (spikes)
    static constexpr int kPlantLow = 8;

    explicit DetectComponent(std::string name = "DetectComponent");

    // Settings of the scene.
    bool is_lane = true;                 // only enemies in the owner's lane count
    bool is_dectection = true;           // detection boxes; false: real hurt boxes
    bool is_detect_attack = false;       // also zombies' on-attack boxes
    int is_detect_items = 0;             // bits of MainGameItemBase::E_ItemType
    bool is_attack_ladder_plant = true;  // false: plants whose cell carries a ladder do not count
    int can_attack_plant_status = kPlantNorm | kPlantLow;
    int can_attack_zombie_status = 1;
    bool is_battle_wide = false;  // the battle root's detector

    uint32_t curr_collision_lay() const { return curr_collision_lay_; }
    bool need_judge() const { return need_judge_; }
    // The current target, or null (also once it is freed).
    Character000Base* enemy_can_be_attacked() const;
    // The brain or vase seen last, while one of its boxes overlaps a ray.
    MainGameItemBase* brain() const { return brain_.get(); }
    MainGameItemBase* pot() const { return pot_.get(); }
    const std::vector<Area2D*>& all_ray_area() const { return all_ray_area_; }
    // Per ray, (cos r, sin r) of its rotation r.
    const std::vector<Vector2>& ray_area_direction() const { return ray_area_direction_; }

    // Builds the mask from the bits (kLookForZombies, kLookForPlants) and sets it on every ray.
    void update_curr_collision_lay(int curr_character);

    // Replaces the base's start-up: is_enable_default has no effect on a detector.
    void _ready() override;
    void _process(double delta) override;
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;

    // The judgement; emits one of the two signals unless a fleeing zombie meets a coriander.
    virtual bool judge_is_have_enemy();
    // The plant of the candidate's cell that is hit first, or null (with an error line).
    Character000Base* get_first_be_hit_plant_in_cell(Character000Base* plant) const;
    // The filter every candidate character passes through.
    virtual bool _judge_enemy_is_can_be_attack(Character000Base* enemy);
    // The attackable character with the smallest global x, stored as the target.
    Character000Base* update_first_enemy();
    // Every attackable character in the rays, each once, in ray order and overlap order.
    std::vector<Character000Base*> get_all_enemy_can_be_attacked();
    // From now on looks for zombies; drops the target and judges on the next frame.
    void owner_be_hypno();
    // True when an overlapping zombie that passes the mask is in the air; it becomes the target.
    bool judge_zombie_in_sky();
    // Flying zombies first, then the one nearest the house; stored as the target.
    Character000Base* update_enemy_track_bullet();

    Signal<> signal_can_attack;
    Signal<> signal_not_can_attack;

  protected:
    // The owner as a character (null for the battle root).
    Character000Base* owner_character() const { return owner_character_.get(); }
    // Whether the lane filter applies and the character is outside the owner's lane.
    bool is_other_lane(const Character000Base& character) const;
    void set_enemy_can_be_attacked(Character000Base* enemy) { enemy_can_be_attacked_ = enemy; }
    // Subscribes the detector once to the character's death, which schedules a judgement.
    void watch_death(Character000Base& enemy);
    // Remembers a brain or vase; kept while one of its boxes overlaps a ray.
    void remember_item(MainGameItemBase& item);
    void mark_need_judge();

    // The judgement's two tests: an answer ends the judgement with it, none goes on.
    std::optional<bool> _on_detect_main_game_item(MainGameItemBase* item);
    std::optional<bool> _on_detect_character(Character000Base* enemy);

  private:
    void register_ray(Area2D& area);
    void _on_area_entered(Area2D* area);
    void _on_area_exited(Area2D* area);
    // Connects the candidate's ladder, status and lane notices, once per candidate.
    void watch_candidate(Object& candidate);
    // Whether some ray overlaps a box owned by the object.
    bool is_in_rays(const Object* owner) const;
    void forget_items_out_of_rays();

    // The judgement, when one is asked for and the detector may run now.
    void judge_if_needed();

    uint32_t curr_collision_lay_ = 0;
    bool need_judge_ = false;
    bool judge_queued_ = false;
    WeakRef<Character000Base> owner_character_;
    WeakRef<Character000Base> enemy_can_be_attacked_;
    WeakRef<MainGameItemBase> brain_;
    WeakRef<MainGameItemBase> pot_;
    std::vector<Area2D*> all_ray_area_;  // children of this node
    std::vector<Vector2> ray_area_direction_;
    std::vector<WeakRef<Object>> watched_candidates_;
    std::vector<WeakRef<Object>> watched_deaths_;
};

}  // namespace lk::game
