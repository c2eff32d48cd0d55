#pragma once
// CharredComponent: the burnt figure a zombie leaves when an explosion that burns kills it (the zombie
// frees itself at once). A hidden child "CharredComponent" of the zombie's root that knows its owner;
// play_charred_anim moves it into the owner's parent, keeping its place on screen, shows it and lets
// the kind's variant play. Each variant frees itself when its figure has played. Which variant a kind
// carries is its family's "charred" key (res/data/README.md).
//
// CharredComponentBlackAnim (the giants, imps, riders and others of their own build): a black copy of
// the owner's body stands where the zombie was, crumbles (sinks to kCrumbledHeight of its height and
// fades) over kCrumbleSeconds after kStandSeconds, and the node frees itself after kSeconds of game time.
//
// CharredComponentZombieNorm (the walkers): a burnt figure "ZombieCharred"/"CharredCorrect" drawn from a
// rig folder, with its player "AnimLib"; it plays the clip anim_lib_name and frees itself at its end.
// CharredComponentZombieBobsled: a black copy of the sled stays and four such figures crumble, one at
// each rider; it frees itself at the first figure's end. CharredComponentSweep: the burnt sweeper's
// frames, "ZombieCharred"/"CharredCorrect"/"AnimatedSprite2D", "default" from frame 0, freed at its end.
#include <array>
#include <string>
#include <string_view>

#include "engine/anim/animated_sprite_2d.h"
#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class Character000Base;

class CharredComponent : public Node2D {
  public:
    CharredComponent() : Node2D("CharredComponent") { set_visible(false); }
    ~CharredComponent() override = default;

    WeakRef<Character000Base> owner_character;

    virtual void play_charred_anim();
};

class CharredComponentBlackAnim : public CharredComponent {
  public:
    static constexpr double kSeconds = 1.0;
    static constexpr double kStandSeconds = 0.5;
    static constexpr double kCrumbleSeconds = 0.5;
    static constexpr double kCrumbledHeight = 0.2;

    void play_charred_anim() override;

  private:
    Task crumble_and_free();
};

class CharredComponentZombieNorm : public CharredComponent {
  public:
    static constexpr std::string_view kFigure = "ZombieCharred";
    static constexpr std::string_view kDefaultAnim = "ALL_ANIMS";

    // folder: the figure's rig and clips ("assets/anim/zombie_charred").
    explicit CharredComponentZombieNorm(std::string_view folder);

    std::string anim_lib_name{kDefaultAnim};
    AnimationPlayer& anim_lib() const { return *anim_lib_; }

    void play_charred_anim() override;

  private:
    std::string folder_;
    AnimationPlayer* anim_lib_;
};

class CharredComponentZombieBobsled : public CharredComponent {
  public:
    static constexpr std::array<std::string_view, 4> kFigures = {"ZombieCharred", "ZombieCharred2",
                                                                 "ZombieCharred3", "ZombieCharred4"};
    static constexpr std::string_view kSledCopy = "ZombieBobsled1";

    explicit CharredComponentZombieBobsled(std::string_view folder);

    // The kind's sled picture and its riders, where the black sled and the figures take their places.
    WeakRef<Node2D> sled;
    std::array<WeakRef<Node2D>, 4> riders;
    AnimationPlayer& anim_lib(size_t figure) const { return *anim_libs_[figure]; }

    void play_charred_anim() override;

  private:
    std::array<Node2D*, 4> figures_{};
    std::array<AnimationPlayer*, 4> anim_libs_{};
};

class CharredComponentSweep : public CharredComponent {
  public:
    static constexpr int kFrames = 6;
    static constexpr double kFps = 8.0;
    static constexpr std::string_view kFramePicture = "assets/reanim/Zombie_charred_sweep_";
    // The frames' ground line is this far below their middle.
    static constexpr double kGroundBelowMiddle = 71.0;

    CharredComponentSweep();

    AnimatedSprite2D& sprite() const { return *sprite_; }

    void play_charred_anim() override;

  private:
    AnimatedSprite2D* sprite_;
};

}  // namespace lk::game
