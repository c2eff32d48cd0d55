#pragma once
// PlantBombBase: the family base of the plants that explode once (cherry bomb, ice-shroom, doom-shroom,
// jalapeno, potato mine, lava). The kind chooses its bomb component and explosion picture; the numbers
// are the kind's "bomb" family: bomb_lane, bomb_value, bomb_sfx, the blast area (area_position,
// area_size, looking for zombies' real hurt boxes), is_auto_bomb_in_death, shake (the camera's shake
// before the blast, 0 for none) and fuse.
//
// The explosion runs through the death language: whatever ends the plant (its fuse, a bite to death)
// sets the bomb off if the component may (judge_death_bomb), and the shovel, which switches the death
// language off, removes it without a blast. A kind with a fuse plays its "explode" animation from the
// moment it is awake in a battle and dies at the animation's blast frame (_explode). Should that frame
// never come, the fuse (the animation's length, or the data's fuse without one) ends it all the same on
// the game clock: a plant nothing bites still ends, and a pause holds it.
#include <memory>
#include <string>

#include "engine/time/task.h"
#include "game/character/components/bomb_component_base.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class PlantBombBase : public Plant000Base {
  public:
    static constexpr std::string_view kExplode = "explode";
    static constexpr std::string_view kSleep = "sleep";
    static constexpr std::string_view kRigZzz = "Mushroom_zzz";

    PlantBombBase(std::string name, PlantType plant_type, bool has_fuse);

    // Set by the data: seconds from waking to the blast when the scene has no "explode" animation.
    double fuse = 1.0;
    double shake = 0.0;

    BombComponentBase* bomb_component() const;
    // The fuse's time: the "explode" animation's length, else `fuse`.
    double fuse_time() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void death_language() override;
    // The blast frame of "explode" (and the fuse's end): the plant dies, which sets the bomb off.
    void _explode();

  protected:
    virtual std::unique_ptr<BombComponentBase> make_bomb_component() const = 0;
    // The picture the component starts; none by default.
    virtual std::unique_ptr<Node> make_bomb_effect() const { return nullptr; }
    // Sets the battle camera shaking when the kind shakes.
    void shake_camera() const;

  private:
    // Plays the clip when the scene has it.
    void play_clip(std::string_view clip);
    void light_fuse();
    Task burn_fuse();

    bool has_fuse_;
    bool is_fuse_lit_ = false;
};

}  // namespace lk::game
