/*
 * Runs a flame through two clips on one player: a looping one that burn() cuts off after a wait,
 * and a closing one that ends the effect through a method key. No particles are involved, so the
 * closing clip alone decides when the node is freed.
 */
#include "game/fx/bomb_effect_fire.h"

#include "engine/anim/animation_clip.h"
#include "engine/render/sprite_2d.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"

namespace lk::game {

namespace {

Ref<AnimationClip> flame_clip() {
    // The loop's first and last keys are equal, so it repeats without a jump.
    auto clip = Ref<AnimationClip>::make(std::string(BombEffectFire::kFireFlame), 0.3, true);
    const int scale = clip->add_value_track("Flame", "scale");
    clip->add_value_key(scale, 0.0, Vector2{1.0, 1.0});
    clip->add_value_key(scale, 0.15, Vector2{0.92, 1.12});
    clip->add_value_key(scale, 0.3, Vector2{1.0, 1.0});
    return clip;
}

Ref<AnimationClip> done_clip() {
    auto clip = Ref<AnimationClip>::make(std::string(BombEffectFire::kFireDone), 0.3);
    const int scale = clip->add_value_track("Flame", "scale");
    clip->add_value_key(scale, 0.0, Vector2{1.0, 1.0});
    clip->add_value_key(scale, 0.3, Vector2{0.6, 0.2});
    const int fade = clip->add_value_track("Flame", "modulate");
    clip->add_value_key(fade, 0.0, Color{1.0f, 1.0f, 1.0f, 1.0f});
    clip->add_value_key(fade, 0.3, Color{1.0f, 1.0f, 1.0f, 0.0f});
    const int end = clip->add_method_track(".");
    // Called by name, so the string must match the method registered in the constructor. It sits
    // at the clip's very end, when the flame is fully faded.
    clip->add_method_key(end, 0.3, "_fire_end");
    return clip;
}

}  // namespace

BombEffectFire::BombEffectFire() : player_(make_child<AnimationPlayer>("AnimationPlayer")) {
    auto* flame = make_child<Sprite2D>("Flame");
    flame->set_texture(kFlameTexture);
    // The offset shrinks with the scale, so at 0.2 its 50 px lift is 10 px and the flame sinks
    // towards its base.
    flame->set_offset({0.0, -50.0});
    player_->add_animation(std::string(kFireFlame), flame_clip());
    player_->add_animation(std::string(kFireDone), done_clip());
    register_method("_fire_end", [this](const VariantList&) {
        _fire_end();
        return Variant();
    });
}

void BombEffectFire::_activate() {
    player_->play(kFireFlame);
    run(burn());
}

Task BombEffectFire::burn() {
    // With exist_time at 1.0 the flame burns 1.0 to 1.2 s, so flames lit together go out unevenly.
    // The value is read here, so set it before activation.
    co_await wait(exist_time + RandomSource::global().randf_range(0.0, 0.2));
    player_->play(kFireDone);
}

void BombEffectFire::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::FIRE.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<BombEffectFire>(); });
}

}  // namespace lk::game
