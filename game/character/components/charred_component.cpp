/*
 * Builds and plays the remains of a burnt zombie, with one class for each kind of figure. The base
 * play_charred_anim takes the node out of its owner and shows it; the overrides call it and then
 * start their own animation, whose end frees the node. Rig and frame figures are built in the
 * constructors, while the black copies are taken from the live body or sled at play time. The
 * owner, sled and riders must therefore be set before playing.
 */
#include "game/character/components/charred_component.h"

#include <memory>

#include "engine/anim/sprite_frames.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/character_000_base.h"
#include "game/character/character_clip.h"
#include "game/character/character_rig.h"

namespace lk::game {

namespace {

// The burnt figure `figure`/"CharredCorrect" gets the folder's parts and its player "AnimLib", which
// holds the folder's "ALL_ANIMS".
AnimationPlayer* add_figure(Node2D* figure, const std::string& folder) {
    Node2D* correct = figure->add_child(std::make_unique<Node2D>("CharredCorrect"));
    CharacterRig::rig_of(folder).build(correct);
    auto player = std::make_unique<AnimationPlayer>("AnimLib");
    const std::string all_anims(CharredComponentZombieNorm::kDefaultAnim);
    // A clip that cannot be loaded is left out, so callers test has_animation before they play it.
    if (Ref<AnimationClip> clip = CharacterClip::clip_of(folder + "/" + all_anims + ".json"))
        player->add_animation(all_anims, clip);
    return correct->add_child(std::move(player));
}

}  // namespace

void CharredComponent::play_charred_anim() {
    Character000Base* owner = owner_character.get();
    // Leaving the owner's subtree lets the figure outlive the zombie. Without an owner or a lane
    // the node stays where it is and is still shown.
    if (Node* lane = owner ? owner->parent() : nullptr)
        reparent(lane);
    set_visible(true);
}

void CharredComponentBlackAnim::play_charred_anim() {
    Character000Base* owner = owner_character.get();
    BodyCharacter* body = owner ? owner->body() : nullptr;
    CharredComponent::play_charred_anim();
    if (body) {
        // The body is blackened first because the copy is taken from it as it then looks.
        body->body_charred_black();
        body->copy_body_into(*this);
    }
    run(crumble_and_free());
}

// With the present constants the figure stands for 0.5 s and the second wait is 1.0 - 0.5 = 0.5 s,
// just the length of the crumble. Keep kSeconds at least kStandSeconds + kCrumbleSeconds, or the
// node is freed in mid-crumble.
Task CharredComponentBlackAnim::crumble_and_free() {
    co_await wait(kStandSeconds);
    if (auto* copy = get_node_as<BodyCharacter>("Body")) {
        if (Ref<Tween> crumble = create_tween(copy)) {
            // The target is relative to the copy's own scale: (1, 1) ends at (1.2, 0.2), and a
            // mirrored body with a negative x stays mirrored.
            const Vector2 s = copy->scale();
            Color gone = copy->modulate();
            gone.a = 0.0f;
            crumble
                ->tween_property(copy, &Node2D::scale, &Node2D::set_scale,
                                 Vector2{s.x * 1.2, s.y * kCrumbledHeight}, kCrumbleSeconds)
                ->set_trans(TransitionType::Quad)
                ->set_ease(EaseType::In);
            // Runs beside the squash; placed after it, the fade would start only when the node is
            // about to be freed.
            crumble->parallel()->tween_property(copy, &CanvasItem::modulate, &CanvasItem::set_modulate, gone,
                                                kCrumbleSeconds);
        }
    }
    co_await wait(kSeconds - kStandSeconds);
    queue_free();
}

// folder_ has to stay declared before anim_lib_, since members are initialised in declaration
// order and the figure is built from folder_.
CharredComponentZombieNorm::CharredComponentZombieNorm(std::string_view folder)
    : folder_(folder),
      anim_lib_(add_figure(add_child(std::make_unique<Node2D>(std::string(kFigure))), folder_)) {
    anim_lib_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
}

void CharredComponentZombieNorm::play_charred_anim() {
    CharredComponent::play_charred_anim();
    // The constructor loads only the default clip, so another anim_lib_name is fetched here on
    // first use.
    if (!anim_lib_->has_animation(anim_lib_name)) {
        if (Ref<AnimationClip> clip = CharacterClip::clip_of(folder_ + "/" + anim_lib_name + ".json"))
            anim_lib_->add_animation(anim_lib_name, clip);
    }
    // Without a clip animation_finished would never come, so the node has to free itself here.
    if (!anim_lib_->has_animation(anim_lib_name)) {
        print_error("burnt figure: no clip \"" + anim_lib_name + "\" in " + folder_);
        queue_free();
        return;
    }
    anim_lib_->play(anim_lib_name);
}

CharredComponentZombieBobsled::CharredComponentZombieBobsled(std::string_view folder) {
    for (size_t i = 0; i < kFigures.size(); ++i) {
        figures_[i] = add_child(std::make_unique<Node2D>(std::string(kFigures[i])));
        figures_[i]->set_visible(false);
        anim_libs_[i] = add_figure(figures_[i], std::string(folder));
    }
    // One player is enough to end the whole group, as the four figures share a folder and a clip
    // and start together.
    anim_libs_[0]->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
}

void CharredComponentZombieBobsled::play_charred_anim() {
    // The figures take their riders' places before the base call moves this node; one whose rider
    // is gone keeps its built position.
    for (size_t i = 0; i < riders.size(); ++i) {
        if (const Node2D* rider = riders[i].get())
            figures_[i]->set_global_position(rider->global_position());
    }
    CharredComponent::play_charred_anim();
    if (const Node2D* shown = sled.get()) {
        std::unique_ptr<Node2D> copy = copy_drawing(*shown);
        copy->set_name(std::string(kSledCopy));
        copy->set_visible(true);
        copy->set_modulate(BodyCharacter::kCharredBlack);
        Node2D* black = add_child(std::move(copy));
        // Set after add_child, because a global transform is worked out against the parent.
        black->set_global_transform(shown->get_global_transform());
        move_child(black, 0);
    }
    const std::string all_anims(CharredComponentZombieNorm::kDefaultAnim);
    for (size_t i = 0; i < figures_.size(); ++i) {
        figures_[i]->set_visible(true);
        if (anim_libs_[i]->has_animation(all_anims))
            anim_libs_[i]->play(all_anims);
    }
    // The first player's end is what frees the node, so if it has no clip the node must go now.
    if (!anim_libs_[0]->has_animation(all_anims))
        queue_free();
}

CharredComponentSweep::CharredComponentSweep() {
    Node2D* figure = add_child(std::make_unique<Node2D>("ZombieCharred"));
    Node2D* correct = figure->add_child(std::make_unique<Node2D>("CharredCorrect"));
    Ref<SpriteFrames> frames = Ref<SpriteFrames>::make();
    frames->add_animation("default", kFps, false);
    // Loads pictures 0 to 5; at 8 frames a second they last 6 / 8 = 0.75 s.
    for (int i = 0; i < kFrames; ++i)
        frames->add_frame("default", std::string(kFramePicture) + std::to_string(i) + ".svg");
    sprite_ = correct->add_child(std::make_unique<AnimatedSprite2D>());
    sprite_->set_sprite_frames(frames);
    // Raises the sprite by 71 so that the ground line, 71 below its middle, falls on the node's
    // origin.
    sprite_->set_position({0.0, -kGroundBelowMiddle});
    sprite_->animation_finished.connect(this, [this] { queue_free(); });
}

void CharredComponentSweep::play_charred_anim() {
    CharredComponent::play_charred_anim();
    sprite_->set_frame(0);
    sprite_->play("default");
}

}  // namespace lk::game
