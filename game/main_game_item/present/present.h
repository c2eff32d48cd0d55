#pragma once
// Present: a garden plant wrapped as a gift, dropped by a zombie (SceneRegistry::PRESENT). Lying, its
// glow ("PickUpGlow") pulses; it opens at once when the setting auto_collect_coin is on. A click on its
// button opens it, once: "prize" plays, a notice "你为你的花园找到一株新植物" shows for 2 s, the opened
// box shows and bursts, the profile counts one new garden plant and is saved at once, and the present
// frees itself kOpenSeconds later. Unopened, it frees itself kLifetime after it was dropped. Both waits
// run on game time, so a paused game holds them.
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/texture_button.h"

namespace lk::game {

class Present : public Node2D {
  public:
    static constexpr double kLifetime = 10.0;
    static constexpr double kOpenSeconds = 1.0;
    static constexpr Vector2 kSize{56.0, 56.0};
    static constexpr std::string_view kNotice = "你为你的花园找到一株新植物";
    static constexpr double kNoticeSeconds = 2.0;
    // Over the lanes' plants and zombies, as suns and coins are.
    static constexpr int kZIndex = 1000;

    Present();

    static void register_scene(SceneLibrary& library);

    bool is_open() const { return is_open_; }
    TextureButton& texture_button() const { return *texture_button_; }

    void _ready() override;
    void _on_texture_button_pressed();

  private:
    Task lie();
    Task burst_and_go();

    Sprite2D* pick_up_glow_;
    Sprite2D* present_;
    Sprite2D* present_open_;
    TextureButton* texture_button_;
    Ref<Tween> pulse_;
    bool is_open_ = false;
};

}  // namespace lk::game
