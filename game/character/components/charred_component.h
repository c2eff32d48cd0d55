#pragma once
// CharredComponent: the burnt figure a zombie leaves when an explosion that burns kills it (the zombie
// frees itself at once). A hidden child "CharredComponent" of the zombie's root that knows its owner;
// play_charred_anim moves it into the owner's parent, keeping its place on screen, shows it and lets
// the kind's variant play. Each variant frees itself when its figure has played.
//
// CharredComponentBlackAnim, the variant every zombie carries for now: a black copy of the owner's body
// stands where the zombie was, crumbles (sinks to kCrumbledHeight of its height and fades) over
// kCrumbleSeconds after kStandSeconds, and the node frees itself after kSeconds of game time.
#include <string>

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

}  // namespace lk::game
