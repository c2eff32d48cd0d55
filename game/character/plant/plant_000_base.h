#pragma once
// Plant000Base: the root of every plant scene and the family base of every plant kind. It turns the
// creation dictionary into the plant's place (a lawn cell in battle, a figure on show, a garden plant),
// wires the plant's components (sleep switches its sleep-influence list off, an attack pauses the blink),
// and carries what all plants share: the attack-status bit attackers test, sleeping by day and the
// coffee-bean wake-up, bites with the mango's bite-back, death (once, with "gulp" when the hit points
// are gone), the shovel and upgrade highlights, the imitater look, the bungee theft, fasting under the
// mint and the plant's entry in a round save. It is the LawnPlant the cell talks to.
//
// A kind is a subclass that names itself with PlantKindClass and adds the components of its family in
// add_kind_components, which the scene builder calls after the shared frame (body, hurt box, hit
// points, animation) and the base's own SleepComponent and BlinkComponent are in place. The creator
// calls init_plant before the plant enters the tree; entering runs the start-up of the init type.
//
// Death runs once however often it is asked for: character_death, character_death_disappear and the
// shovel each run the death the first time only (a crater that kills the bomb that made it, or a
// second blow in the same frame, changes nothing), and the plant is freed at the end of the frame unless
// is_death_free was cleared. Fasting counts 15 s of game time (held by pauses); while it runs every
// attack component's shot period is a fifth of its attack_cd and the animation runs 5 × anim_speed,
// and both are put back every physics step otherwise. Game thread.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/time/task.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/battle_seams/seam_ref.h"
#include "game/character/character_000_base.h"
#include "game/resources/save_game/garden_save_data.h"

namespace lk {
class AnimationPlayer;
}  // namespace lk

namespace lk::game {

class AttackComponentBase;
class AttackComponentBulletBase;
class BlinkComponent;
class GardenComponent;
class SleepComponent;

class Plant000Base : public Character000Base, public LawnPlant {
  public:
    // E_BeAttackStatusPlant: a plant has exactly one of these bits.
    static constexpr int kIsNorm = 1;
    static constexpr int kIsFloat = 2;
    static constexpr int kIsDown = 4;
    static constexpr int kIsShort = 8;

    // The keys of the creation dictionary, in this order.
    enum class E_PInitAttr { CharacterInitType, PlantCell, IsImitaterMaterial, GardenDate, IsZombieMode };
    using InitDict = std::map<E_PInitAttr, Variant>;

    static constexpr double kFastingSeconds = 15.0;
    static constexpr double kFastingSpeedUp = 5.0;
    static constexpr int kHighlightDepth = 10;  // a highlighted plant is drawn this much higher
    static constexpr double kCoffeeStepSeconds = 0.5;

    Plant000Base(std::string name, PlantType plant_type);

    // Settings of the kind's scene.
    int init_be_attack_status = kIsNorm;
    bool is_sleep_in_day_ = false;
    bool is_can_ladder_ = false;

    // State.
    std::array<int, 2> row_col{-1, -1};
    bool is_death_free = true;
    bool is_imitater_material = false;
    bool is_garden_aquarium = false;  // read by a garden plant's animations
    VariantMap garden_date_init;
    double anim_speed = 1.0;  // the animation speed the per-step reset keeps

    PlantType plant_type() const override { return plant_type_; }
    PlantType get_plant_type() const override { return plant_type_; }
    LawnCell* plant_cell() const override { return plant_cell_.get(); }
    Node& plant_node() override { return *this; }
    Node& body_node() override;
    Node* down_plant_container() override { return nullptr; }
    Vector2 plant_up_position() const override { return {}; }

    bool is_sleeping() const override { return is_sleeping_; }
    bool is_sleep_in_day() const override { return is_sleep_in_day_; }
    void set_is_sleep_in_day(bool value) override { is_sleep_in_day_ = value; }
    bool is_fasting() const { return is_fasting_; }
    bool has_fasted() const override { return has_fasted_; }
    bool is_can_ladder() const override { return is_can_ladder_; }
    void set_imitater_plant_type(PlantType) override {}
    Signal<>& signal_character_death() override { return Character000Base::signal_character_death; }
    Signal<>& signal_ladder_update() override { return signal_ladder_update_; }

    // The plant's components (null when the scene lacks one).
    SleepComponent* sleep_component() const;
    BlinkComponent* blink_component() const;
    AttackComponentBase* attack_component() const;
    // The growth component of a garden plant (null outside the garden).
    GardenComponent* garden_component() const;

    // Creation, before entering the tree. The cell's form gives IsNorm with the cell.
    virtual void init_plant(const InitDict& dict);
    void init_plant(LawnCell& plant_cell, bool is_imitater_material, bool is_zombie_mode) override;

    void _ready() override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void ready_garden() override;
    void _physics_process(double delta) override;

    void plant_imitater_update_body();
    // A copy of the body left in the plant's cell (returned for the bungee to lift), then the plant
    // disappears. Null when the plant has no cell or no body.
    Node2D* be_bungi() override;

    // A bite tick: only from a zombie in its attack state, never on a squash.
    void be_zombie_eat(int attack_value, Character000Base* attack_zombie) override;
    // Once per bite: the flash and the kind's hook.
    void be_zombie_eat_once(Character000Base* attack_zombie) override;
    virtual void _be_zombie_eat_once_special(Character000Base* attack_zombie);

    void character_death() override;
    void character_death_not_disappear() override;
    void character_death_disappear() override;

    void be_shovel_look() override;
    void be_shovel_look_end() override;
    void be_shovel_kill() override;
    void preplant_purple_body_light_and_dark() override;
    void preplant_purple_body_light_and_dark_end() override;

    // The body squashes to 0.8, stretches to 1.2 and settles at 1.0, 0.5 s each, then the plant wakes.
    void coffee_bean_awake_up();
    void update_is_sleeping(bool value) { is_sleeping_ = value; }
    // The mint's fast: 15 s of game time, once per plant.
    void start_fasting();

    // A garden tool's need, to the growth component.
    void satisfy_need(E_NeedItem need);
    // The garden plant's record; empty outside the garden.
    VariantMap get_curr_plant_data() const;

    PlantStateMap gat_save_game_data_plant() const override;
    void load_game_data_plant(const PlantStateMap& map) override;

  protected:
    // The garden growth component this kind carries.
    virtual std::unique_ptr<GardenComponent> make_garden_component() const;

  private:
    // The plant's drawing depth moves by delta when the settings put highlighted plants in front.
    void raise_for_highlight(int delta);
    Task fasting();
    Task wake_by_coffee();

    PlantType plant_type_;
    SeamRef<LawnCell> plant_cell_;
    bool is_sleeping_ = false;
    bool is_fasting_ = false;
    bool has_fasted_ = false;
    bool has_died_ = false;
    WeakRef<AnimationPlayer> animation_player_;   // found on entering, set every step
    WeakRef<AttackComponentBulletBase> shooter_;  // the attack component whose period is reset
    Signal<> signal_ladder_update_;
};

}  // namespace lk::game
