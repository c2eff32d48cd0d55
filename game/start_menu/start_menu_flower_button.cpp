/*
 * Runs the fall of a clicked flower's petal. A click makes a separate sprite under the tree's root
 * and hides the button; _process then moves that sprite until its time is up, and end_fall frees
 * it and shows the button again.
 */
#include "game/start_menu/start_menu_flower_button.h"

#include <cmath>
#include <numbers>

#include "engine/time/scene_tree.h"
#include "game/core/random_source.h"

namespace lk::game {

StartMenuFlowerButton::StartMenuFlowerButton(std::string name) : TextureButton(std::move(name)) {
    pressed.connect(this, [this] { start_fall(); });
    set_process(true);
}

void StartMenuFlowerButton::_enter_tree() {
    sway_amplitude = RandomSource::global().randf_range(sway_amplitude_range.x, sway_amplitude_range.y);
}

void StartMenuFlowerButton::_exit_tree() {
    // The petal is a child of the root, not of this button, so it would outlive the button if not
    // freed here.
    if (Sprite2D* petal = petal_sprite_.get())
        petal->queue_free();
    petal_sprite_ = nullptr;
    is_falling = false;
}

void StartMenuFlowerButton::start_fall() {
    if (is_falling || !tree())
        return;
    auto petal = std::make_unique<Sprite2D>("Petal");
    petal->set_texture(texture(State::Normal));
    petal->set_centered(false);
    petal->set_global_position(global_position());
    petal->set_scale(scale());
    petal_sprite_ = tree()->root()->add_child(std::move(petal));
    hide();
    age = 0.0;
    is_falling = true;
}

void StartMenuFlowerButton::end_fall() {
    if (Sprite2D* petal = petal_sprite_.get())
        petal->queue_free();
    petal_sprite_ = nullptr;
    is_falling = false;
    show();
}

void StartMenuFlowerButton::_process(double delta) {
    if (!is_falling)
        return;
    age += delta;
    const double t = age / fall_time;
    Sprite2D* petal = petal_sprite_.get();
    // A petal freed by someone else also ends the fall, so the flower does not stay hidden.
    if (t >= 1.0 || !petal) {
        end_fall();
        return;
    }
    const double r = RandomSource::global().randf();
    // With r from 0 to 1 the turning speed lies between -1 and 3 radians per second.
    petal->set_rotation(petal->rotation() + delta * (1.0 + (r - 0.5) * 4.0));
    Color faded = petal->modulate();
    faded.a = float(1.0 - t);
    petal->set_modulate(faded);
    const double y = t * fall_distance;
    const double x = std::sin(t * sway_speed * 2.0 * std::numbers::pi) * sway_amplitude * (1.0 - t);
    // x and y are steps per sixtieth of a second, not offsets: halfway, y is 0.5 * 20 = 10. The
    // factor delta * 60 keeps the speed independent of the frame rate.
    petal->set_position(petal->position() + Vector2{x, y} * (delta * 60.0));
}

}  // namespace lk::game
