#pragma once
// The effects a breaking vase leaves on its cell, living on after the vase has gone: PotHammer, the
// hammer that swings at the vase ("swing") and goes when its swing ends, and PotAllVaseChunks, 9 to 13
// shards that fall from the vase, bounce on the ground while their landing speed is above 30 px/s, then
// fade over 0.8 s; the group goes 5.0 s after the breaking.
#include <vector>

#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"
#include "game/core/random_source.h"

namespace lk::game {

class PotHammer : public Node2D {
  public:
    static constexpr double kSwingSeconds = 0.3;
    static constexpr double kSwingTurn = -1.2;

    PotHammer();
    void activate_it();
    void _physics_process(double delta) override;

  private:
    Sprite2D* picture_;
    double time_ = 0.0;
};

class PotAllVaseChunks : public Node2D {
  public:
    static constexpr double kGroundY = 0.0;
    static constexpr double kGravity = 500.0;
    static constexpr double kBounceDamping = 0.5;
    static constexpr double kMinBounceSpeed = 30.0;
    static constexpr double kRotationSlow = 0.5;
    static constexpr double kFadeSeconds = 0.8;
    static constexpr double kLifeSeconds = 5.0;
    static constexpr int kMinExtraChunks = 8;
    static constexpr int kMaxExtraChunks = 12;
    static constexpr double kStartHeight = 40.0;

    struct Chunk {
        Sprite2D* picture = nullptr;
        Vector2 velocity;
        double rotation_speed = 0.0;
        double fade = -1.0;  // seconds of fading done, or -1 while in the air
    };

    explicit PotAllVaseChunks(int look, RandomSource& random = RandomSource::global());
    void activate_it();
    const std::vector<Chunk>& chunks() const { return chunks_; }
    void _physics_process(double delta) override;

  private:
    Task free_later();
    void add_chunk(Vector2 from);

    RandomSource* random_;
    int look_;
    std::vector<Chunk> chunks_;
};

}  // namespace lk::game
