#pragma once
// ScaryPot: a vase on a lawn cell that hides a plant or a zombie. Its look tells what it may hold (any,
// a plant, a zombie); its content is fixed when it is laid or drawn when it breaks, among the kinds a
// vase may hold that the game can make (the plants of the vase whitelist, the zombies that come by
// themselves on the lane's kind). It breaks at a click with an empty hand (a hammer swings at it), at a
// jack-in-the-box blast or a gargantuar's smash: "vase_breaking" plays, shards fly, a plant comes out
// as a temporary card that hops out of the vase, a zombie walks out into the lane at the cell's middle.
// signal_open_pot tells whether it held a zombie and where the trophy would go. A vase laid with
// is_can_look_random shows its undrawn content from the start, cycling about three kinds a second, and
// breaking it releases the kind shown. In water the vase floats in a ring of foam instead of its shadow.
#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/timer.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/core/character_kinds.h"
#include "game/core/random_source.h"

namespace lk::game {

class PlantCell;

class ScaryPot : public MainGameItemBase {
  public:
    enum class E_PotType { Random = 0, Plant = 1, Zombie = 2 };
    enum class E_PotInitParaAttr {
        PotType = 0,
        IsFixedRes = 1,
        PlantType = 2,
        ZombieType = 3,
        PlantCell = 4,
        IsCanLookRandom = 5
    };
    using InitParas = std::map<E_PotInitParaAttr, Variant>;

    static constexpr double kCardExistTime = 10.0;
    static constexpr double kRandomResCd = 0.3;
    static constexpr Vector2 kAreaSize{60.0, 70.0};
    static constexpr Vector2 kMarker{0.0, -40.0};
    static constexpr double kHopMin = 10.0;
    static constexpr double kHopMax = 30.0;
    static constexpr double kHopSide = 20.0;
    static constexpr double kHopHalfSeconds = 0.3;

    explicit ScaryPot(RandomSource& random = RandomSource::global());

    // Fills the vase before it enters the scene; false (reported) without a cell.
    bool init_pot(const InitParas& paras, PlantCell* cell);

    E_PotType pot_type() const { return pot_type_; }
    bool is_fixed_res() const { return is_fixed_res_; }
    bool is_open() const { return is_open_; }
    bool is_can_loot_pot() const { return is_can_loot_pot_; }
    bool is_in_water() const { return is_in_water_; }
    PlantType curr_plant_type() const { return curr_plant_type_; }
    ZombieType curr_zombie_type() const { return curr_zombie_type_; }
    // The content picture showing, or null.
    Node2D* character_static() const { return character_static_; }

    void mouse_enter_pot();
    void mouse_exit_pot();
    void open_pot_be_hammar();
    void open_pot_be_bomb() override { open_pot(); }
    void open_pot_be_gargantuar() override { open_pot(); }
    void open_pot();
    void start_loot_pot();
    void end_loot_pot();

    Signal<bool, Vector2> signal_open_pot;

    void _ready() override;

    static constexpr std::string_view kScene = "scenes/item/game_scenes_item/scary_pot";
    static void register_scene(SceneLibrary& library);

  private:
    void update_pot_appearance();
    void random_res();
    void open_plant(PlantType kind);
    void open_zombie(ZombieType kind);
    std::vector<PlantType> plant_kinds() const;
    std::vector<ZombieType> zombie_kinds() const;
    void show_content_picture();
    void break_effects(bool with_hammer);

    RandomSource* random_;
    Sprite2D* shadow_;
    Sprite2D* whitewater_;
    Sprite2D* back_;
    Sprite2D* front_;
    Node2D* character_container_;
    Node2D* marker_;
    Area2D* area_;
    Timer* res_random_character_static_update_timer_ = nullptr;
    Node2D* character_static_ = nullptr;
    E_PotType pot_type_ = E_PotType::Random;
    bool is_fixed_res_ = false;
    bool is_can_look_random_ = false;
    bool is_can_loot_pot_ = false;
    bool is_open_ = false;
    bool is_in_water_ = false;
    PlantType curr_plant_type_ = PlantType::Null;
    ZombieType curr_zombie_type_ = ZombieType::Null;
};

}  // namespace lk::game
