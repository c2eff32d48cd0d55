#pragma once
// ComponentNormBase: the base of the character components that can be switched off (attacks,
// detectors, hurt boxes, movement, jumping, bombs, producers, loot, blink, sleep, fright, fog
// clearing, magnet, garden growth). A component may be disabled for several independent reasons at
// once and works only while none of them holds: the character, its sibling components and the battle
// each set and clear their own reason without knowing about the others. Reasons are not counted:
// disabling twice and enabling once for the same reason clears it.
//
// Subclasses add to enable_component / disable_component (calling these first, then acting on the
// new is_enabling()) and answer owner_update_speed when their work depends on the owner's speed.
// Lives on the game thread, in its character's scene.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/render/node_2d.h"

namespace lk::game {

class ComponentNormBase : public Node2D {
  public:
    // The reasons, in declaration order.
    enum class E_IsEnableFactor {
        Default,           // the scene starts the component disabled
        InitType,          // the character is not in a battle
        Character,         // the character's own sequence needs it off
        MainGameProgress,  // the battle is not in its main phase
        Global,            // the battle-wide detector is not needed
        Death,             // the owner is dead
        Prepare,           // a potato mine is still arming
        Sleep,             // the plant sleeps
        Scaredy,           // a scaredy plant hides
        Jump,              // the zombie is jumping
        Hypno,             // restart after hypnosis
        Attack,            // the plant is attacking
        Lose,              // the jack-in-the-box lost its box
        Balloon,           // the balloon zombie flies
        DownGround,        // the digger is under ground
        Garlic,            // a lane change is under way
        GameMode,          // the game mode forbids the component
    };
    static constexpr size_t kFactorCount = size_t(E_IsEnableFactor::GameMode) + 1;

    using Node2D::Node2D;

    // Setting of the scene: false starts the component disabled for Default.
    bool is_enable_default = true;

    bool is_enabling() const { return is_enabling_; }
    // What the reason records: true allows, false disables, nothing when never recorded.
    std::optional<bool> is_enable_factor(E_IsEnableFactor factor) const;

    void change_is_enabling(bool value, E_IsEnableFactor factor);
    virtual void enable_component(E_IsEnableFactor factor);
    virtual void disable_component(E_IsEnableFactor factor);
    // The owner's speed product; nothing in the base.
    virtual void owner_update_speed(double /*speed_product*/) {}

    // Disables for Default when the scene says so. Subclasses with a start-up of their own call it first
    // unless their kind ignores is_enable_default.
    void _ready() override;

  private:
    enum class Record : uint8_t { None, Allows, Disables };

    std::array<Record, kFactorCount> is_enable_factors_{};
    bool is_enabling_ = true;
};

}  // namespace lk::game
