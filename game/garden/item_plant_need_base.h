#pragma once
// ItemPlantNeedBase: a tool that answers a plant's need (watering can, fertiliser, bug spray,
// phonograph). Used on a cell, it plays its sound 0.2 s later, puts itself back silently and leaves a
// copy at the cell (plus correct_position) that plays "ALL_ANIMS" on "AnimLib"; when the animation
// ends, each cell it worked on that still exists applies the tool's need to its plant, which answers it
// only when it is the need on show. The copy then frees itself.
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "game/garden/item_plant_cell_base.h"

namespace lk::game {

class ItemPlantNeedBase : public ItemPlantCellBase {
  public:
    static constexpr double kSoundDelay = 0.2;
    static constexpr double kWorkSeconds = 1.0;
    static constexpr std::string_view kWork = "ALL_ANIMS";

    ItemPlantNeedBase(std::string name, std::string_view picture, Vector2 area_size, E_NeedItem need,
                      std::string sfx, Vector2 correct_position);

    E_NeedItem plant_need_item;
    Vector2 correct_position;
    std::string sfx_string_name;
    AnimationPlayer& anim_lib() const { return *anim_lib_; }

    void use_it() override;

  protected:
    // The cells the work applies to, and where the copy stands.
    virtual std::vector<WeakRef<PlantCellGarden>> work_cells() const { return {curr_plant_cell}; }
    virtual Vector2 work_position() const;
    // The copy as it starts its work (the can hides its reticle).
    virtual void prepare_copy(ItemPlantNeedBase& /*copy*/) const {}

  private:
    AnimationPlayer* anim_lib_;
};

class Fertilizer : public ItemPlantNeedBase {
  public:
    Fertilizer();

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<Fertilizer>(); }
};

class BugSpray : public ItemPlantNeedBase {
  public:
    BugSpray();

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<BugSpray>(); }
};

class Phonograph : public ItemPlantNeedBase {
  public:
    Phonograph();

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<Phonograph>(); }
};

}  // namespace lk::game
