#pragma once
// StartMenuFlowerButton: a flower of the start menu whose petal falls when it is clicked. A click while
// no petal of it falls makes a petal picture of the flower at its place, added at the top of the tree,
// and hides the flower; each frame the petal turns a little at random, fades, falls ever faster and
// sways less, and after fall_time seconds it is freed and the flower shows again. A flower that leaves
// the tree frees its falling petal with it.
#include "engine/render/sprite_2d.h"
#include "engine/ui/texture_button.h"

namespace lk::game {

class StartMenuFlowerButton : public TextureButton {
  public:
    explicit StartMenuFlowerButton(std::string name);

    double fall_time = 5.0;
    double fall_distance = 20.0;
    Vector2 sway_amplitude_range{3.0, 10.0};
    double sway_speed = 5.0;
    double sway_amplitude = 3.0;

    double age = 0.0;
    bool is_falling = false;
    Sprite2D* petal_sprite() const { return petal_sprite_.get(); }

    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

  private:
    void start_fall();
    void end_fall();

    WeakRef<Sprite2D> petal_sprite_;
};

}  // namespace lk::game
