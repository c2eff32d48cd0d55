/*
 * Builds the character in the order its pieces depend on each other: the joints, the rig on them,
 * then the player with its clip.
 */
#include "game/dev_scenes/skeleton_test.h"

#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "game/character/character_clip.h"
#include "game/character/character_rig.h"

namespace lk::game {

SkeletonTest::SkeletonTest() : Node2D("SkeletonTest") {
    auto* character = make_child<Node2D>("Character");
    character->set_position({400.0, 420.0});
    // The rig's parts hang from the body joints every character has.
    character->make_child<Node2D>("Body")->make_child<Node2D>("BodyCorrect");
    CharacterRig::rig_of(kRig).build(character);
    auto* player = character->make_child<AnimationPlayer>("AnimationPlayer");
    // Loads "assets/anim/zombie_norm/idle.json". If there is no clip, no animation is added and
    // the rig just stands there.
    if (Ref<AnimationClip> clip =
            CharacterClip::clip_of(std::string(kRig) + "/" + std::string(kClip) + ".json")) {
        player->add_animation(std::string(kClip), clip);
        // Nothing is in the tree yet during construction, so playing waits for the player's ready
        // signal.
        player->ready.connect(player, [player] { player->play(kClip); });
    }
}

void SkeletonTest::register_scene(SceneLibrary& library) {
    if (!library.has(kScenePath))
        library.register_scene(std::string(kScenePath), [] { return std::make_unique<SkeletonTest>(); });
}

}  // namespace lk::game
