#pragma once
// GardenComponent: a garden plant's life (freed in battle and on show; the plant adds it in its garden
// set-up). From the plant record of its cell it takes the kind, facing, stage, need and the wall-clock
// time at which the next need falls due, so time runs on while the game is closed. It shows the need
// in its bubble, answers the tools (satisfy_need), grows through the stages of E_GrowthStage, sizes the
// plant's body by stage and drops coins ("create_coin"): one for each watering, two for each growth,
// and one every 25 to 35 s while the plant is perfect.
//
// The cycle of a land plant: max_water_time waterings 10 to 15 s apart, then the growth need of its
// stage (fertiliser up to Medium, bug spray or the phonograph for Large), then 2500 to 3500 s before the
// next watering. Water plants skip the waterings. A perfect plant falls back to Large when its next
// need is due. Disabled (the plant sleeps), it shows no need and drops nothing; its need time is kept.
//
// Its timers, "NeedTimer" and "CreateCoinTimer", run on game time. GardenComponentSprout is the
// sprout's variant. Game thread, in its plant's scene.
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "game/character/components/component_norm_base.h"
#include "game/character/components/garden_pot.h"
#include "game/character/components/garden_speeh_bubble.h"
#include "game/core/character_kinds.h"
#include "game/resources/save_game/garden_save_data.h"

namespace lk::game {

class GardenComponent : public ComponentNormBase {
  public:
    using Range = std::pair<double, double>;
    static constexpr Vector2 kCoinDropOffset{0.0, -60.0};
    static constexpr double kCoinJitter = 5.0;
    static constexpr double kResizeSeconds = 1.0;
    static constexpr int kGrowthWaterMin = 3;
    static constexpr int kGrowthWaterMax = 5;

    GardenComponent();

    // The record's fields.
    PlantType curr_plant_type = PlantType::Null;
    double direction_x = 1.0;
    int curr_plant_condition = GardenSaveData::kGrassFlag;
    E_GrowthStage curr_growth_stage = E_GrowthStage::Sprout;
    E_NeedItem curr_need_item = E_NeedItem::WateringCan;
    Range short_time_range_need_item_next{10.0, 15.0};
    Range long_time_range_need_item_next{2500.0, 3500.0};
    int curr_water_time = 0;
    int max_water_time = 5;
    std::string next_update_time;
    double create_coin_time_cd = 30.0;

    // The body's size at a stage (before the facing); none for Sprout, which keeps the body as built.
    static double stage_size(E_GrowthStage stage);

    // From the garden creation record: "flower_pot", "curr_plant_condition", "curr_garden_plant_data".
    void init_garden_component(const VariantMap& garden_record);
    void satisfy_need(E_NeedItem need);
    // The plant record (GardenSaveData::kRecordKeys).
    VariantMap get_curr_plant_data() const;

    void disable_component(E_IsEnableFactor factor) override;

    Timer& need_timer() const { return *need_timer_; }
    Timer& create_coin_timer() const { return *create_coin_timer_; }
    GardenSpeehBubble& bubble() const { return *bubble_; }

    Signal<> signal_sprout_grow;

  protected:
    // Sizes the body for the stage; the sprout keeps its own picture.
    virtual void change_body_for_stage();
    // Whether a stage-up from the current stage draws the future kind and facing.
    virtual bool draws_kind_on_growth() const { return curr_growth_stage == E_GrowthStage::Sprout; }

  private:
    Node2D* body() const;
    void change_body_size(Vector2 size);
    void apply_stage();
    void check_need_time();
    void evaluate_need();
    void schedule_next_need(Range range);
    void grow_one_stage();
    void drop_coin(double silver, double gold, double diamond);
    void on_coin_timer();
    void start_coin_timer();
    void show_need(E_NeedItem need);

    WeakRef<Node2D> pot_node_;
    GardenPot* pot_ = nullptr;
    Timer* need_timer_;
    Timer* create_coin_timer_;
    GardenSpeehBubble* bubble_;
    Ref<Tween> resize_;
};

class GardenComponentSprout : public GardenComponent {
  protected:
    void change_body_for_stage() override {}
    bool draws_kind_on_growth() const override { return true; }
};

}  // namespace lk::game
