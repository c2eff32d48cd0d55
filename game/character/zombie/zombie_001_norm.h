#pragma once
// Zombie001Norm: the ordinary zombie and every walker that is its scene with other numbers and parts
// (flag, cone, bucket, screen door, football, ducky tube, the painted cone and bucket, the armoured
// zombie, trash can, black football, brick, water pot), each built from its kind's entry in
// res/data/characters/zombies.json. In battle it walks by replaying its walk clip (the clip carries it
// along the lane), eats while its bite holds, and plays its death clip when it dies, then leaves.
//
// At tree entry, after the base's, it draws its animation variants (1 to each maximum), shows or hides
// each random accessory with even chance and, for a seaweed zombie of the final wave, shows three of
// the five seaweed sprites and the bucket's. Sprites the scene lacks are skipped.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

class Zombie001Norm : public Zombie000Base {
  public:
    static constexpr std::string_view kWalk = "walk";
    static constexpr std::string_view kEat = "eat";
    static constexpr std::string_view kDeath = "death";
    static constexpr std::string_view kInnerArm = "Body/BodyCorrect/Anim_innerarm";
    static constexpr std::string_view kOuterArmUpper = "Body/BodyCorrect/Zombie_outerarm_upper";
    static constexpr std::array<std::string_view, 5> kSeaweed = {
        "Body/BodyCorrect/Anim_head/Anim_head1/ZombieSeaweed3",
        "Body/BodyCorrect/Zombie_duckytube/Zombie_duckytube/ZombieSeaweed",
        "Body/BodyCorrect/Zombie_duckytube/Zombie_duckytube/ZombieSeaweed2",
        "Body/BodyCorrect/Zombie_outerarm_upper/Zombie_outerarm_upper/ZombieSeaweed4",
        "Body/BodyCorrect/Anim_head/Anim_head1/ZombieSeaweed2"};
    static constexpr std::string_view kBucketSeaweed =
        "Body/BodyCorrect/Anim_bucket/Anim_bucket/ZombieSeaweed4";
    static constexpr int kSeaweedShown = 3;

    explicit Zombie001Norm(ZombieType kind = ZombieType::Z001Norm);

    // Animation variants the scene's clips choose from, drawn at tree entry; a maximum is lowered to
    // the variants the scene has ("walk", "walk2", ...).
    int idle_status = 1;
    int walk_status = 1;
    int death_status = 1;
    int idle_status_max = 2;
    int walk_status_max = 2;
    int death_status_max = 2;
    std::vector<WeakRef<Node2D>> init_sprite_random;  // accessories shown or hidden at random

    void _ready() override;
    void ready_norm() override;
    // The death clip's start: the inner arm shows.
    void anim_death_start();

  protected:
    AnimationPlayer* player() const { return get_node_as<AnimationPlayer>("AnimationPlayer"); }
    // The variant of a clip: "walk" for status 1, "walk2" for 2, ...
    static std::string variant(std::string_view clip, int status);
    // The clips it walks and eats with now.
    virtual std::string walk_clip() const { return variant(kWalk, walk_status); }
    virtual std::string eat_clip() const { return std::string(kEat); }
    // The clip that ended; the walk and eat clips start again while the zombie lives.
    virtual void on_clip_finished(std::string_view name);
    void play_walk_or_eat();

  private:
    void dress_seaweed();
};

}  // namespace lk::game
