#pragma once
// GardenFlowerPot: the pot a garden plant stands in. Its body (a land pot, or a water pot with
// is_water) sways gently at a speed of its own; a perfect plant's pot glows ("PotGlow" for land,
// "PotGlow2" for water) and sparkles. down_plant_container carries the cell's Norm and Shell slots so
// the plant moves with the pot. Game thread, in its cell.
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/tween/tween.h"
#include "game/character/components/garden_pot.h"

namespace lk::game {

class GardenFlowerPot : public Node2D, public GardenPot {
  public:
    static constexpr std::string_view kLandPot = "assets/image/garden/flower_pot.svg";
    static constexpr std::string_view kWaterPot = "assets/image/garden/water_pot.svg";
    static constexpr double kSwaySeconds = 1.6;

    GardenFlowerPot();
    static void register_scene(SceneLibrary& library);

    bool is_water() const { return is_water_; }
    bool is_water_pot() const override { return is_water_; }
    void set_is_water(bool water);
    Node2D& down_plant_container() const { return *down_plant_container_; }
    Sprite2D& body() const { return *body_; }
    Sprite2D& pot_glow() const { return *pot_glow_; }
    Sprite2D& pot_glow_2() const { return *pot_glow_2_; }
    ParticleEmitter2D& sparkles() const { return *sparkles_; }
    double anim_speed() const { return anim_speed_; }

    void plant_change_profect(bool is_perfect) override;
    void update_body_visible(bool shown = true);

    void _enter_tree() override;

  private:
    void sway(bool on);

    bool is_water_ = false;
    double anim_speed_ = 1.0;
    Sprite2D* body_;
    Sprite2D* pot_glow_;
    Sprite2D* pot_glow_2_;
    ParticleEmitter2D* sparkles_;
    Node2D* down_plant_container_;
    Ref<Tween> sway_;
};

}  // namespace lk::game
