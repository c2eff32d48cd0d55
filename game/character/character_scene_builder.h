#pragma once
// CharacterSceneBuilder: builds the frame every character scene shares from its kind's entry in the
// data tables (CharacterKindData), for the plant and zombie kinds' scene builders to add their own
// components to:
//
//   <root>                      the kind's class, owner of the whole scene
//   ├── Shadow                  the ground shadow, sized by the entry
//   ├── Body                    BodyCharacter
//   │   └── BodyCorrect         with the rig's parts below it
//   ├── HurtBoxComponent        plant: HurtBoxDetection (2), HurtBoxReal (256); zombie:
//   │                           HurtBoxDetection (4), HurtBoxDetectionOnAttack (16), HurtBoxReal (512)
//   ├── HpComponent             HpComponent, HpComponentZombie or Z028Armored, with LabelHp and
//   │                           ProgressBarHp (and a zombie's armour displays)
//   ├── HpStageChangeComponent  zombies, and plants that list thresholds
//   ├── AnimationPlayer         (Player adapter) the entry's clips under their scene names
//   ├── AnimationTree           (Norm adapter) a state machine of the clips under a time scale
//   ├── AnimComponent           the entry's adapter (the bobsled's riders are its kind's to add)
//   ├── SleepComponent          plants: the "zzz" above the head, hidden while awake
//   └── BlinkComponent          plants
//
// The kind's add_kind_components runs last, for the components of its family.
// Every node is owned by the root and the named ones are unique in it. register_plant_scene and
// register_zombie_scene put a kind's builder into a SceneLibrary under its scene path, so
// PackedScene handles (CharacterRegistry's tables) instance it; a registered zombie also gets the
// battle components of add_zombie_battle_components.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/scene/scene_library.h"
#include "game/character/character_000_base.h"
#include "game/character/character_kind_data.h"

namespace lk::game {

class CharacterSceneBuilder {
  public:
    using MakeRoot = std::function<std::unique_ptr<Character000Base>()>;

    static constexpr std::string_view kShadowTexture = "assets/image/character/shadow.svg";
    static constexpr std::string_view kHpBarUnder = "assets/image/character/hp_bar_under.svg";
    static constexpr std::string_view kHpBarProgress = "assets/image/character/hp_bar_progress.svg";

    static void build_plant(Character000Base& root, const CharacterKindEntry& entry);
    static void build_zombie(Character000Base& root, const CharacterKindEntry& entry);
    // What a walking zombie brings to battle: MoveComponent (unique), AttackComponent (the ordinary
    // bite) with its DetectComponent and one ray, and DropItemComponent; the kind's status setting.
    static void add_zombie_battle_components(Character000Base& root, const CharacterKindEntry& entry);

    // Adds child below parent, owned by root; with unique, found as "%Name" in root's scene.
    template <class T>
    static T* add_owned(Node& parent, std::unique_ptr<T> child, Node& root, bool unique = false) {
        T* added = parent.add_child(std::move(child));
        added->set_owner(&root);
        added->set_unique_name_in_owner(unique);
        return added;
    }

    // Each instance: make_root's character, built from the kind's shipped entry.
    static void register_plant_scene(std::string path, PlantType kind, MakeRoot make_root,
                                     SceneLibrary& library = SceneLibrary::singleton());
    static void register_zombie_scene(std::string path, ZombieType kind, MakeRoot make_root,
                                      SceneLibrary& library = SceneLibrary::singleton());
};

}  // namespace lk::game
