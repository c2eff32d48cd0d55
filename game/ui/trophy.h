#pragma once
// Trophy: the prize of a won battle, made from the scene registry's TROPHY where the last zombie fell
// (the battle throws it onto the lawn). Lying, its glow ("PickUpGlow") pulses and the profile is saved
// at once. A click on "TrophyButton" takes it, once: "winmusic" plays, the trophy glides to the middle of
// the visible screen in 1.5 s while the rays ("AllRays") turn once and grow tenfold and the full glow
// ("Glow") brightens over 5 s, and 5 s after the click "win_main_game" is published. Once taken it runs
// on through pauses, so pausing never delays the win. In a hammer level the pointer shows over it.
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/ui/texture_button.h"

namespace lk::game {

class Trophy : public Node2D {
  public:
    static constexpr double kMoveSeconds = 1.5;
    static constexpr double kWinSeconds = 5.0;
    static constexpr double kRayGrowth = 10.0;
    static constexpr int kRayCount = 8;
    // Above the lawn's lanes and everything on them, wherever the battle puts it.
    static constexpr int kZIndex = 3000;

    Trophy();

    static void register_scene(SceneLibrary& library);

    Sprite2D& pick_up_glow() const { return *pick_up_glow_; }
    Node2D& all_rays() const { return *all_rays_; }
    Sprite2D& glow() const { return *glow_; }
    TextureButton& trophy_button() const { return *trophy_button_; }

    void _ready() override;

    void _on_trophy_button_pressed();
    void _on_trophy_button_mouse_entered();

  private:
    Task win_after_delay();
    // The middle of what the battle camera shows.
    Vector2 visible_middle() const;

    Sprite2D* pick_up_glow_;
    Node2D* all_rays_;
    Sprite2D* glow_;
    TextureButton* trophy_button_;
};

}  // namespace lk::game
