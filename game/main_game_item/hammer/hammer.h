#pragma once
// Hammer: the player's weapon in levels with is_hammer. It stands in for the mouse cursor during the
// main game (hidden cursor, the hammer at the pointer's world point) and on every left press strikes:
// the swing clip and "swing" play, and of the zombies whose real hurt boxes lie under its head the one
// furthest left takes a hammer blow of 1800 ("bonk"): a zombie with a head armour loses 900 of it, any
// other its body. A kill drops three suns of 25 with a chance of 10 in 100. A strike that hits shows
// the "pow" mark for 0.5 s. It hears the mouse before the interface does, and nothing while the game
// is paused. Out of the main game (and once zombies reach the house) it swings but the cursor shows.
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"
#include "game/core/random_source.h"

namespace lk::game {

class Character000Base;

class Hammer : public Node2D {
  public:
    static constexpr int kHammerValue = 1800;
    static constexpr int kPredSun = 10;
    static constexpr int kSunValue = 25;
    static constexpr int kSunsPerDrop = 3;
    static constexpr double kSwingSeconds = 0.25;
    static constexpr double kPowSeconds = 0.5;
    static constexpr int kPowDepth = 951;
    static constexpr Vector2 kHitSize{50.0, 50.0};
    static constexpr Vector2 kSunOffset{0.0, -100.0};

    explicit Hammer(RandomSource& random = RandomSource::global());

    bool is_used() const { return is_used_; }
    void set_is_used(bool value);
    // A strike at the hammer's place; the zombie struck, or null.
    Character000Base* hammer_once();
    void spawn_sun(Vector2 global_position);
    bool is_swinging() const { return swing_left_ > 0.0; }

    void _ready() override;
    void _exit_tree() override;
    void _input(InputEvent& event) override;
    void _process(double delta) override;

  private:
    Character000Base* hammer_zombie();
    void follow(Vector2 screen);
    Task show_pow(Vector2 global_position);

    RandomSource* random_;
    Sprite2D* picture_;
    Sprite2D* pow_;
    Area2D* hit_area_;
    std::vector<Area2D*> hits_;
    Vector2 mouse_screen_position_;
    double swing_left_ = 0.0;
    bool is_used_ = false;
};

}  // namespace lk::game
