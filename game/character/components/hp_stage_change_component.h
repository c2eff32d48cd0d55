#pragma once
// HpStageChangeComponent: a character's looks following its hit points. It keeps a stage for the body
// and for each armour layer against a descending list of thresholds and applies the ResourceBodyChange
// of every stage reached (an arm falls at two thirds, the head at one third, armour shows dents and
// falls). Stages only advance. It is "HpStageChangeComponent" of the character's scene and works with
// the scene's character and its unique "HpComponent".
//
// At start, empty body thresholds become [max × 2 / 3 - 1, max / 3 - 1] of the body's max_hp (a plant
// is expected to list its own and reports it); a last body threshold other than 0 becomes the death
// threshold, so a zombie is dead when its head falls. A zombie's armour layer that exists and has no
// thresholds gets [max × 2 / 3 - 1, max / 3 - 1, 0]. Losses whose drop flag is false change nothing, so
// a zombie charred or swallowed whole keeps its arm and head. The mini scaling divides the thresholds
// by 4 and the big one multiplies them by 4, although a mini zombie's hit points are only halved.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "game/character/resource_body_change.h"

namespace lk::game {

class Character000Base;
class HpComponent;

class HpStageChangeComponent : public Node2D {
  public:
    using Changes = std::vector<Ref<ResourceBodyChange>>;  // an entry may be null: no change

    HpStageChangeComponent() : Node2D("HpStageChangeComponent") {}

    // Settings of the scene; entry i of a change list belongs to threshold i.
    std::vector<int> boundary_value_hp;
    Changes body_change;
    std::vector<int> boundary_value_hp_armor1;
    Changes body_change_armor1;
    std::vector<int> boundary_value_hp_armor2;
    Changes body_change_armor2;

    int curr_hp_stage() const { return curr_hp_stage_; }
    // Emits signal_hp_stage_change.
    void set_curr_hp_stage(int stage);
    int curr_hp_armor1_stage() const { return curr_hp_armor1_stage_; }
    int curr_hp_armor2_stage() const { return curr_hp_armor2_stage_; }

    void judge_body_change(int curr_hp, bool is_drop = true);
    // The falling parts of every body stage that has one, playing "limbs_pop" for each.
    std::vector<Node*> get_all_body_change() const;
    // The body's stages count as run through, their changes left undone (its parts were taken away).
    void pass_all_body_stages() { curr_hp_stage_ = int(boundary_value_hp.size()) - 1; }
    void judge_body_change_armor(int curr_hp_arm, int _curr_hp, bool is_drop = true, bool is_armor1 = true);
    // One armour layer's walk; returns its new stage.
    int update_hp_armor_stage(int curr_hp_arm, int curr_hp_armor_stage,
                              const std::vector<int>& boundary_value_hp_armor,
                              const Changes& body_change_armor);
    void update_mini_zombie_hp_stage_change();
    void update_big_zombie_hp_stage_change();

    void _ready() override;

    Signal<int> signal_hp_stage_change;

  private:
    HpComponent* hp_component() const;
    // After a scaling: the death threshold follows the last body threshold.
    void update_death_hp() const;
    void scale_boundaries(bool mini);
    bool character_gone() const;

    int curr_hp_stage_ = -1;
    int curr_hp_armor1_stage_ = -1;
    int curr_hp_armor2_stage_ = -1;
};

}  // namespace lk::game
