/*
 * Shows a one-shot water splash that removes itself. The constructor builds the two pictures and
 * loads the clip, and _ready starts the coroutine splash, which plays the sound and the animation,
 * waits for its end and queues the node to be freed.
 */
#include "game/main_game_item/scenery/splash.h"

#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "game/character/character_clip.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

constexpr std::string_view kAnimation = "ALL_ANIMS";

void add_picture(Node2D& body, std::string name, std::string_view texture, Vector2 origin) {
    auto* sprite = body.make_child<Sprite2D>(std::move(name));
    sprite->set_texture(texture);
    sprite->set_centered(false);
    // Shifting the uncentred picture by minus origin puts that pixel of it on the body's position.
    sprite->set_offset(-origin);
}

}  // namespace

Splash::Splash() : Node2D("Splash") {
    auto* body = make_child<Node2D>("Body");
    // Both pictures hang from the point where the water is entered.
    add_picture(*body, "SplashRing", "assets/image/particles/splash_ring.svg", {45.0, 12.0});
    add_picture(*body, "SplashWater", "assets/image/particles/splash_water.svg", {40.0, 56.0});
    anim_lib_ = make_child<AnimationPlayer>("AnimLib");
    // If the clip cannot be loaded, the player stays without the animation, and splash() skips the
    // wait.
    if (Ref<AnimationClip> clip = CharacterClip::clip_of(kClipFile))
        anim_lib_->add_animation(std::string(kAnimation), clip);
}

void Splash::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::SPLASH.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<Splash>(); });
}

void Splash::_ready() {
    Node2D::_ready();
    run(splash());
}

Task Splash::splash() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("zombie_entering_water");
    if (anim_lib_->has_animation(kAnimation)) {
        anim_lib_->play(kAnimation);
        // The signal reports whichever animation ended, so the loop waits on until the name
        // matches. A cancelled wait leaves the loop as well, since it would bring no name.
        while (true) {
            auto finished = co_await anim_lib_->animation_finished;
            if (finished.cancelled() || finished.get<0>() == kAnimation)
                break;
        }
    }
    queue_free();
}

}  // namespace lk::game
