#pragma once
// CreateSunComponent: makes a sun-producing plant throw suns into the battle root's "Suns" container.
// Its timer "CreateSunTimer" (a ProductionTimer) first fires 3 to 12.5 s after the plant entered the
// battle, then every 23.5 to 25 s at speed product 1; at each firing the owner's cell decides whether
// suns may be made there (a cell that cannot keeps the interval and makes none). A production brightens
// the owner's body through its CreateSunColor layer for 0.5 s, throws num_create_sun suns, and dims it
// again over 0.5 s. The component follows the battle's progress: it is off outside the main phase.
//
// The timing is ProducerComponentBase's; outside a battle it does not subscribe either. In the mode
// where the player plays the zombies, the plant disables it for GameMode and instead hands out a store
// of suns: one per bite (_on_be_eat_once), the rest when it dies (_on_character_death), without the glow.
//
// The owning plant connects its speed product to owner_update_speed.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/character/components/producer_component_base.h"

namespace lk::game {

class BodyCharacter;

class CreateSunComponent : public ProducerComponentBase {
  public:
    // The battle's progress value of its main phase, as "main_game_progress_update" carries it.
    static constexpr int kMainGameProgress = 4;
    static constexpr Color kSunGlow{2.0f, 2.0f, 2.0f, 1.0f};
    static constexpr double kGlowTime = 0.5;
    static constexpr double kRiseHeight = 15.0;
    static constexpr double kRiseTime = 0.3;
    static constexpr double kFallDepth = 45.0;
    static constexpr double kFallTime = 0.6;
    static constexpr double kDriftRange = 30.0;

    CreateSunComponent();

    // Settings of the plant's scene.
    int sun_value = 25;
    WeakRef<Node2D> marker_2d_create_sun;  // where suns appear; the component itself when unset
    int num_create_sun = 1;
    // State.
    bool can_produce_suns = true;
    int remaining_sun_on_zombie_mode = 8;

    ProductionTimer& create_sun_timer() const { return timer(); }

    // The zombie-side mode's hand-outs.
    void _on_be_eat_once();
    void _on_character_death();

    void _ready() override;
    void _on_main_game_progress_update(int progress);
    // Plays "Throw1" once and throws num_create_sun suns.
    void _spawn_sun();
    // The glow around a _spawn_sun.
    void create_sun();
    void change_sun_value(int value) { sun_value = value; }
    // Up 15 px and down 45 px while drifting sideways: it lands 30 px below where it appeared. The node
    // is a sun (a ThrownSun); any other is reported and stays where it is.
    static void throw_sun(Node2D& sun);

  protected:
    void on_production_timeout() override;

  private:
    BodyCharacter* body() const;
};

}  // namespace lk::game
