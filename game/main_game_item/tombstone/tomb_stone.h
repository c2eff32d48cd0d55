#pragma once
// TombStone: a gravestone standing on a lawn cell (the scene registry's TOMBSTONE). The cell places it at
// the middle of its bottom edge and keeps it as its tombstone. On entering the battle it shows one of its
// five looks on both the stone and the mound, rumbles ("gravestone_rumble"), throws up dirt and rises out
// of the ground: 0.5 s below its resting place, then the mound in 0.1 s and the stone in 0.5 s. Both
// pictures are clipped at the ground line, so whatever lies below it is hidden.
//
// It raises one zombie at a time (create_new_zombie): the zombie manager makes the zombie in the stone's
// lane at the stone's x, and the zombie climbs out of the ground; a request while a zombie is rising is
// refused with a console line. The grave buster eats it: while being eaten the stone sinks 30 px into the
// ground, and it comes back up if the eater dies first; tombstone_death tells the cell and frees the
// stone. Game time; the waits stop while the game is paused. It is the LawnTombstone the grave buster eats.
#include <array>

#include "engine/core/object.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "game/battle_seams/lawn_tombstone.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class PlantCell;

class TombStone : public Node2D, public LawnTombstone {
  public:
    static constexpr int kFrameCount = 5;
    static constexpr double kRiseWait = 0.5;
    static constexpr double kMoundRiseTime = 0.1;
    static constexpr double kStoneRiseTime = 0.5;
    // How far the stone sinks into the ground while it is being eaten.
    static constexpr double kEatenDepth = 30.0;
    // The masks' top left from the stone's origin (the cell's bottom middle); their bottom is the ground.
    static constexpr Vector2 kMaskOrigin{-40.0, -120.0};
    static constexpr double kGroundInMask = 105.0;
    // Where each picture's bottom middle rests in its mask, and where the rise starts.
    static constexpr Vector2 kStoneRest{40.0, 103.0};
    static constexpr Vector2 kMoundRest{40.0, 108.0};
    static constexpr Vector2 kStoneStart{40.0, 150.0};
    static constexpr Vector2 kMoundStart{40.0, 126.0};

    TombStone();

    // The stone's look: "res://assets/image/item/tombstone/tombstone_<frame>.svg" and mound_<frame>.svg.
    static std::string stone_texture(int frame);
    static std::string mound_texture(int frame);

    WeakRef<PlantCell> plant_cell;
    std::array<int, 2> row_col{0, 0};
    // The zombie rising from the stone at the moment, or none.
    WeakRef<Node> new_zombie;
    bool is_busy() const { return new_zombie.is_alive(); }
    int frame() const { return frame_; }

    void init_tombstone(PlantCell& cell);
    // Raises one zombie of the kind; it climbs out in 1 / anim_multiply s and walks anim_multiply times
    // as fast. Refused while a zombie is rising.
    void create_new_zombie(ZombieType new_zombie_type, double anim_multiply = 1.0);
    void start_be_grave_buster_eat() override;
    void failure_eat_tombstone() override;
    void tombstone_death() override;

    Node2D& tombstone_mask() const { return *tombstone_mask_; }
    Node2D& mound_mask() const { return *mound_mask_; }
    Sprite2D& stone() const { return *stone_; }
    Sprite2D& mound() const { return *mound_; }
    ParticleEmitter2D& particles() const { return *particles_; }

    static void register_scene(SceneLibrary& library);

    void _ready() override;

  private:
    void _init_random_frame();
    void clip_at_ground();
    Task rise();
    Task watch_rise(WeakRef<Node> zombie, double up_time);

    Node2D* tombstone_mask_;
    Node2D* mound_mask_;
    Sprite2D* stone_;
    Sprite2D* mound_;
    ParticleEmitter2D* particles_;
    int frame_ = 0;
    bool is_being_eaten_ = false;
};

}  // namespace lk::game
