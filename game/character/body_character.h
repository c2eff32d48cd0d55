#pragma once
// BodyCharacter: the visible body of a character, the node "Body" under which all its sprites hang. It
// owns what the game does to a character's looks as a whole:
//  - tint layers, independent of each other, whose product (times base_color, alpha included) is the
//    body's colour: a layer set to white drops out, a black layer wins over everything, two bright
//    layers multiply (a plant under the shovel while it flashes shows (4, 4, 4));
//  - the hit flash (2, 2, 2 fading to white over 0.5 s) and the endless pulse between 0.6 and 2.0 grey,
//    each restarted by a new one;
//  - the imitation look (a grey material the scene's own parts draw with) and the mask that hides
//    whatever the body draws below the character's ground line while it rises from the ground or water;
//  - the flattened copy a crushed character leaves on the lawn for 2 s at 0.4 of its height.
// Fades, pulses and rises run on the body's tweens (game time, stopping while paused); a rise is a task
// its caller awaits.
#include <array>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "engine/tween/tween.h"

namespace lk::game {

class BodyCharacter : public Node2D {
  public:
    // The tint layers, in declaration order.
    enum class E_ChangeColors {
        HitColor,           // the hit flash
        IceColor,           // slowed or frozen
        BeShovelLookColor,  // the shovel hovers over the plant
        HypnoColor,         // hypnotised: stays
        PosinedColor,       // poisoned
        CreateSunColor,     // a sun producer at work
        LightAndDark,       // the pulse of upgrade targets and of a loaded cob cannon
        CharredBlack,       // burnt: stays
    };
    static constexpr size_t kLayerCount = size_t(E_ChangeColors::CharredBlack) + 1;

    static constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color kHitColor{2.0f, 2.0f, 2.0f, 1.0f};
    static constexpr Color kHypnoColor{1.0f, 0.5f, 1.0f, 1.0f};
    static constexpr Color kCharredBlack{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kPulseDark{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr Color kPulseLight{2.0f, 2.0f, 2.0f, 1.0f};
    static constexpr double kHitFadeTime = 0.5;
    static constexpr double kPulseHalfTime = 0.5;
    static constexpr double kRiseDepth = 100.0;
    static constexpr double kFlattenedHeight = 0.4;
    static constexpr double kFlattenedTime = 2.0;

    BodyCharacter() : Node2D("Body") {}
    explicit BodyCharacter(std::string name) : Node2D(std::move(name)) {}

    // The colour the layers multiply.
    Color base_color = kWhite;
    // A layer as set so far, if ever.
    std::optional<Color> change_color(E_ChangeColors layer) const { return change_color_[size_t(layer)]; }

    void owner_be_hypno();
    void set_other_color(E_ChangeColors change_name, Color value);
    void _update_modulate();
    void body_light();
    void body_light_and_dark();
    void body_light_and_dark_end();
    void body_charred_black();
    // A fresh imitation material for the body; the parts of the character's own scene (not those added
    // at run time or brought by an inner scene) draw with it.
    void imitater_update_material();
    // The body starts kRiseDepth lower and rises to its place over up_time with the mask on, a dirt burst
    // playing; the mask is off when it is back. The caller awaits the task.
    Task zombie_body_up_from_ground(double up_time = 1.0);
    // The same out of the water, over 1 s, without dirt.
    Task zombie_body_up_from_pool();
    // Hides what the body draws below the character's screen line.
    void body_mask_start();
    void body_mask_end();
    // A copy of what the body draws, at the same place in the character's parent container, where it
    // outlives the character; null when the character has no parent.
    BodyCharacter* be_flattened_body();
    // A copy of what the body draws, added to the container at the body's place and depth.
    BodyCharacter* copy_body_into(Node& container);
    // The copy's part: 0.4 of its height, freed after 2 s.
    void copy_be_flattened();
    // Waits the time (game time, held by pauses) and frees the body at the end of that frame.
    Task wait_and_free(double time = kFlattenedTime);

  private:
    Task rise(double up_time);
    // Every 2D descendant of the child draws with its parent's material.
    static void use_parent_material(Node* node);
    void start_layer_fade(Ref<Tween>& running);

    std::array<std::optional<Color>, kLayerCount> change_color_{};
    Ref<Tween> hit_fade_;
    Ref<Tween> pulse_;
};

// A copy of what a 2D node draws: sprites and polygons with their pictures, other 2D nodes as plain
// placed nodes; nodes that draw nothing (players, timers, areas' shapes below a plain node) are left out.
std::unique_ptr<Node2D> copy_drawing(const Node2D& from);

}  // namespace lk::game
