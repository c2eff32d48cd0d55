/*
 * Moves the hammer and the shards by hand in the physics step, without physics bodies. Both
 * effects do their work after activate_it, which the creator calls once the node is placed. The
 * hammer frees itself when its swing time is used up. The shards each go from falling to fading on
 * their own, while free_later removes the whole group at a fixed time.
 */
#include "game/main_game_item/scary_pot/pot_break_effects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/core/sound_manager.h"

namespace lk::game {

namespace {
constexpr std::string_view kHammerPicture = "assets/image/item/hammer.svg";
constexpr std::string_view kChunkPictures[] = {"assets/image/item/scary_pot_chunk_0.svg",
                                               "assets/image/item/scary_pot_chunk_1.svg",
                                               "assets/image/item/scary_pot_chunk_2.svg"};
}  // namespace

PotHammer::PotHammer() : Node2D("PotHammer") {
    picture_ = make_child<Sprite2D>("Picture");
    picture_->set_texture(kHammerPicture);
    picture_->set_position({26.0, -56.0});
    set_visible(false);
}

void PotHammer::activate_it() {
    set_visible(true);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("swing");
    set_physics_process(true);
}

void PotHammer::_physics_process(double delta) {
    time_ += delta;
    // Turns evenly from kSwingTurn back to 0: at 0.15 s of 0.3 s the rotation is -0.6. The max
    // keeps a late step from turning past 0.
    picture_->set_rotation(kSwingTurn * std::max(0.0, 1.0 - time_ / kSwingSeconds));
    if (time_ >= kSwingSeconds)
        queue_free();
}

PotAllVaseChunks::PotAllVaseChunks(int look, RandomSource& random)
    : Node2D("PotAllVaseChunks"), random_(&random), look_(look) {}

void PotAllVaseChunks::add_chunk(Vector2 from) {
    Chunk chunk;
    chunk.picture = make_child<Sprite2D>("VaseChunks" + std::to_string(chunks_.size()));
    // The look is clamped to the three pictures, so 5 uses the last one instead of reading past
    // the array.
    chunk.picture->set_texture(kChunkPictures[std::clamp(look_, 0, 2)]);
    chunk.picture->set_hframes(9);
    // Frames 0 to 8 match the 9 columns set above; the two must change together.
    chunk.picture->set_frame(int(random_->randi_range(0, 8)));
    chunk.velocity = {random_->randf_range(-30.0, 30.0), 0.0};
    chunk.rotation_speed = random_->randf_range(-5.0, 5.0);
    chunk.picture->set_position(
        from + Vector2{random_->randf_range(-15.0, 15.0), random_->randf_range(-10.0, 10.0)});
    chunk.picture->set_rotation(random_->randf_range(0.0, 2.0 * std::numbers::pi));
    chunks_.push_back(chunk);
}

void PotAllVaseChunks::activate_it() {
    const Vector2 first{0.0, -kStartHeight};
    add_chunk(first);
    const int extra = int(random_->randi_range(kMinExtraChunks, kMaxExtraChunks));
    // The other shards scatter around the first one's already shifted place, so they can lie up to
    // 30 px sideways and 20 px up or down from the start point.
    for (int i = 0; i < extra; ++i)
        add_chunk(chunks_.front().picture->position());
    set_physics_process(true);
    run(free_later());
}

Task PotAllVaseChunks::free_later() {
    co_await wait(kLifeSeconds, Clock::Scaled);
    queue_free();
}

void PotAllVaseChunks::_physics_process(double delta) {
    for (Chunk& chunk : chunks_) {
        Sprite2D& picture = *chunk.picture;
        // A fade of 0 or more marks a shard that has come to rest: it only loses alpha and skips
        // all movement below.
        if (chunk.fade >= 0.0) {
            chunk.fade += delta;
            Color faded = picture.modulate();
            faded.a = float(std::max(0.0, 1.0 - chunk.fade / kFadeSeconds));
            picture.set_modulate(faded);
            continue;
        }
        chunk.velocity.y += kGravity * delta;
        Vector2 at = picture.position() + chunk.velocity * delta;
        picture.set_rotation(picture.rotation() + chunk.rotation_speed * delta);
        // Slows the spin towards 0 from either side. The 0.1 limit leaves a very slow spin alone,
        // so the subtraction doesn't keep flipping its sign.
        if (std::abs(chunk.rotation_speed) > 0.1)
            chunk.rotation_speed -= std::copysign(kRotationSlow * delta, chunk.rotation_speed);
        if (at.y >= kGroundY) {
            at.y = kGroundY;
            // Each bounce halves the speed. A fall from 40 px lands at about 200 px/s, then at
            // 100, 50 and 25; the last is not above 30, so the shard stops there and starts to
            // fade.
            if (std::abs(chunk.velocity.y) > kMinBounceSpeed) {
                chunk.velocity.y = -chunk.velocity.y * kBounceDamping;
            } else {
                chunk.velocity = {};
                chunk.rotation_speed = 0.0;
                chunk.fade = 0.0;
            }
        }
        picture.set_position(at);
    }
}

}  // namespace lk::game
