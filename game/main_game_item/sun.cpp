#include "game/main_game_item/sun.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_2d.h"
#include "game/core/scene_registry.h"

namespace lk::game {

void Sun::init_sun(int value, Vector2 position) {
    if (value > 0)
        sun_value = value;
    else
        print_error("a sun's value must be positive, not " + std::to_string(value) + "; using " +
                    std::to_string(sun_value));
    set_position(position);
}

void Sun::on_sun_tween_finished() {
    spawn_sun_tween.reset();
}

void Sun::_ready() {
    const double s = double(sun_value) / kDefaultValue;
    set_scale({s, s});
    run(lie_and_fade());
}

Task Sun::lie_and_fade() {
    co_await wait(kLifetime);
    if (Ref<Tween> fade = create_tween(this)) {
        Color clear = modulate();
        clear.a = 0.0f;
        fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kFadeTime);
        if (auto done = co_await fade->finished; done.cancelled())
            co_return;
    }
    queue_free();
}

void Sun::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::SUN.path());
    if (library.has(path))
        return;
    library.register_scene(path, [] {
        auto sun = std::make_unique<Sun>();
        sun->make_child<Sprite2D>("Sprite")->set_texture(kTexture);
        return sun;
    });
}

}  // namespace lk::game
