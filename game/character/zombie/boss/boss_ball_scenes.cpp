/*
 * Assembles the two ball scenes in code and registers a builder for each under the path that
 * BossBallManager instantiates. Both builders add a ground trail, then share add_body for the
 * picture and main animation, and finally add the effect of their own kind, hidden. Node names and
 * the references set on the ball are what the ball's own code uses later, so the whole tree is
 * complete before the builder returns it.
 */
#include "game/character/zombie/boss/boss_ball_scenes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/render/sprite_2d.h"
#include "game/character/character_clip.h"
#include "game/character/zombie/boss/boss_ball_manager.h"
#include "game/character/zombie/boss/boss_fireball.h"
#include "game/character/zombie/boss/boss_iceball.h"
#include "game/fx/boss/boss_fire_trace_particles.h"
#include "game/fx/boss/boss_ice_trace_particles.h"
#include "game/fx/boss/boss_snowflake_particles.h"

namespace lk::game {

namespace {

// The ball sits on its row's ground line; its trail lies at its foot.
constexpr Vector2 kVisualAt{0.0, -40.0};
// 32 px below the picture's position.
constexpr Vector2 kTrailAt{0.0, -8.0};

// Loads folder + clip + ".json", such as "assets/anim/boss_fireball/ALL_ANIMS.json", and adds it
// under the bare clip name. If the clip does not load, the player is still returned, only without
// it.
std::unique_ptr<AnimationPlayer> player_with(std::string name, std::string_view folder,
                                             std::string_view clip) {
    auto player = std::make_unique<AnimationPlayer>(std::move(name));
    if (Ref<AnimationClip> loaded = CharacterClip::clip_of(std::string(folder) + std::string(clip) + ".json"))
        player->add_animation(std::string(clip), loaded);
    return player;
}

// The body and its animation; returns the body.
Node2D* add_body(BossBallBase& ball, std::string_view picture, std::string_view clips) {
    auto visual = std::make_unique<Sprite2D>("Visual");
    visual->set_texture(picture);
    visual->set_position(kVisualAt);
    Node2D* body = ball.add_child(std::move(visual));
    // stop_and_hide hides the ball through this reference.
    ball.main_visual_node = body;
    // BossBallBase::_ready looks for its player under exactly this name.
    ball.add_child(player_with("AnimLib", clips, BossBallBase::kAllAnims));
    return body;
}

std::unique_ptr<Node> make_fireball() {
    auto ball = std::make_unique<BossFireball>();
    auto trail = std::make_unique<BossFireTraceParticles>();
    trail->set_position(kTrailAt);
    ball->add_child(std::move(trail));
    add_body(*ball, BossBallScenes::kFireballPicture, BossBallScenes::kFireballClips);
    // A sibling of "Visual", not its child, so the flame can still be shown after stop_and_hide
    // has hidden the body.
    auto effect = std::make_unique<Node2D>("FireEffect");
    effect->set_visible(false);
    effect->set_position(kVisualAt);
    auto flame = std::make_unique<Node2D>("Flame");
    auto sprite = std::make_unique<Sprite2D>("FlameSprite");
    sprite->set_texture(BossBallScenes::kFlamePicture);
    flame->add_child(std::move(sprite));
    flame->add_child(player_with(std::string(BossFireball::kFlamePlayer), BossBallScenes::kFireballClips,
                                 BossFireball::kFireDone));
    effect->add_child(std::move(flame));
    ball->fire_effect_node = ball->add_child(std::move(effect));
    return ball;
}

std::unique_ptr<Node> make_iceball() {
    auto ball = std::make_unique<BossIceball>();
    auto trail = std::make_unique<BossIceTraceParticles>();
    trail->set_position(kTrailAt);
    ball->add_child(std::move(trail));
    add_body(*ball, BossBallScenes::kIceballPicture, BossBallScenes::kIceballClips);
    auto burst = std::make_unique<BossSnowflakeParticles>();
    // Works on a copy and puts the whole set back, so the burst keeps its other parameters and
    // only stops repeating. Emission is switched off as well, so nothing is spent before the ball
    // starts it.
    ParticleEmitter2D::Parameters once = burst->parameters();
    once.one_shot = true;
    burst->set_parameters(std::move(once));
    burst->set_emitting(false);
    burst->set_visible(false);
    burst->set_position(kVisualAt);
    ball->snowflake_particles = ball->add_child(std::move(burst));
    return ball;
}

}  // namespace

void BossBallScenes::register_scenes(SceneLibrary& library) {
    for (const auto& [scene, make] : {std::pair{BossBallManager::kFireballScene, &make_fireball},
                                      std::pair{BossBallManager::kIceballScene, &make_iceball}}) {
        const std::string path(scene.path());
        // A path that is already registered keeps its builder, so calling this again changes
        // nothing.
        if (!library.has(path))
            library.register_scene(path, make);
    }
}

}  // namespace lk::game
