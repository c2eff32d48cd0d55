/*
 * Turns a kind's table entry into a live node tree. Registration stores two callbacks under a
 * scene path; instancing makes a fresh root, builds the shared frame on it and then lets the kind
 * add its own components. build_common lays that frame for plants and zombies alike, and a
 * non-null ZombieFamily pointer is what switches it to the zombie variants. Helpers attach a
 * parent before its children, so that the root can be named as owner of nodes already below it.
 * The animation adapters look their machinery up by path in _ready, so node names chosen here must
 * match those paths.
 */
#include "game/character/character_scene_builder.h"

#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend_tree.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_node_time_scale.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_progress_bar.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/body_character.h"
#include "game/character/character_clip.h"
#include "game/character/character_rig.h"
#include "game/character/components/anim_component_bobsled.h"
#include "game/character/components/anim_component_empty.h"
#include "game/character/components/anim_component_norm.h"
#include "game/character/components/anim_component_player.h"
#include "game/character/components/attack_component_zombie_gourmet.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/blink_component.h"
#include "game/character/components/charred_component.h"
#include "game/character/components/detect_component_zombie.h"
#include "game/character/components/drop_item_component.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/character/components/iron_node.h"
#include "game/character/components/move_component.h"
#include "game/character/components/sleep_component.h"
#include "game/character/components/z028_armored.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/character/zombie/zombie_family.h"

namespace lk::game {

namespace {

using Entry = CharacterKindEntry;
using Builder = CharacterSceneBuilder;

// add_shadow divides by these numbers, so a picture of another size needs new ones here, or the
// shadows come out too large or too small.
constexpr Vector2 kShadowPicture{70.0, 14.0};  // the shadow picture's size
// Half the width becomes the left offset of label and bar, -20, which centres a bar 40 wide on the
// display's origin.
constexpr Vector2 kBarSize{40.0, 6.0};
constexpr Color kInk{43.0f / 255.0f, 33.0f / 255.0f, 24.0f / 255.0f, 1.0f};

// The entry gives a wanted size but the sprite takes a scale, so the size is divided by the
// picture's: 105 by 21 gives 105/70 = 1.5 and 21/14 = 1.5.
void add_shadow(Character000Base& root, const Entry& entry) {
    auto shadow = std::make_unique<Sprite2D>("Shadow");
    shadow->set_texture(Builder::kShadowTexture);
    shadow->set_position(entry.shadow.position);
    shadow->set_scale({entry.shadow.size.x / kShadowPicture.x, entry.shadow.size.y / kShadowPicture.y});
    Builder::add_owned(root, std::move(shadow), root, true);
}

// Body and BodyCorrect are in place before the rig is built, because the rig's parts belong below
// them. A kind with an empty rig name keeps the two nodes without parts.
void add_body(Character000Base& root, const Entry& entry) {
    BodyCharacter* body = Builder::add_owned(root, std::make_unique<BodyCharacter>(), root, true);
    Builder::add_owned(*body, std::make_unique<Node2D>("BodyCorrect"), root, true);
    if (!entry.rig.empty())
        CharacterRig::rig_of(entry.rig).build(&root);
}

// Adds one rectangular area that others can find on the given layer. The name tells the boxes of
// one character apart, and the box's position is relative to the hurt box component, not to the
// area's own shape.
void add_box(HurtBoxComponent& hurt_box, Character000Base& root, std::string name, const Entry::Box& box,
             uint32_t layer) {
    auto area = std::make_unique<Area2D>(std::move(name));
    area->set_position(box.position);
    area->set_collision_layer(layer);
    area->set_collision_mask(0);
    area->set_monitoring(false);  // found by others; watches nothing itself
    area->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(box.size)));
    Area2D* added = Builder::add_owned(hurt_box, std::move(area), root, true);
    // The shape went in through plain add_child, which names no owner, so it is set by hand once
    // the area hangs below the root. child(0) relies on the shape being the area's first child.
    added->child(0)->set_owner(&root);
}

// A label and a bar showing one layer, placed at y in the hit-point display.
void add_display(Node& parent, Character000Base& root, std::string label_name, std::string bar_name,
                 double y) {
    auto label = std::make_unique<Label>(std::move(label_name));
    label->set_font_size(12);
    label->set_outline_size(2);
    label->set_outline_color(kInk);
    // The label starts 16 above its bar, so a bar at y = -22 has its label at -38.
    label->set_position({-kBarSize.x / 2.0, y - 16.0});
    Builder::add_owned(parent, std::move(label), root, true);
    auto bar = std::make_unique<TextureProgressBar>(std::move(bar_name));
    bar->set_texture(TextureProgressBar::Layer::Under, Builder::kHpBarUnder);
    bar->set_texture(TextureProgressBar::Layer::Progress, Builder::kHpBarProgress);
    bar->set_position({-kBarSize.x / 2.0, y});
    Builder::add_owned(parent, std::move(bar), root, true);
}

// family: the zombie's numbers; null for a plant.
void add_hp(Character000Base& root, const Entry& entry, const ZombieFamily* zombie) {
    std::unique_ptr<HpComponent> hp;
    // zombie_hp keeps the zombie type until the armour fields are filled in; after the move into
    // hp they can no longer be reached through the HpComponent pointer.
    if (zombie) {
        auto zombie_hp = zombie->hp_class == ZombieFamily::HpClass::Armored
                             ? std::make_unique<Z028Armored>()
                             : std::make_unique<HpComponentZombie>();
        zombie_hp->max_hp_armor1 = zombie->max_hp_armor1;
        zombie_hp->max_hp_armor2 = zombie->max_hp_armor2;
        zombie_hp->sfx_be_attack_armor1 = zombie->armor1_sfx;
        zombie_hp->sfx_be_attack_armor2 = zombie->armor2_sfx;
        hp = std::move(zombie_hp);
    } else {
        hp = std::make_unique<HpComponent>();
    }
    hp->max_hp = entry.max_hp;
    hp->sfx_be_attack_body = entry.hp_sfx;
    // y grows downward, so subtracting half the height gives the top edge of the real hurt box,
    // and 8 more lifts the display clear of it. A box at y = -40 with height 80 puts the display
    // at -40 - 40 - 8 = -88.
    hp->set_position({0.0, entry.hurt_box_real.position.y - entry.hurt_box_real.size.y / 2.0 - 8.0});
    HpComponent* added = Builder::add_owned(root, std::move(hp), root, true);
    add_display(*added, root, "LabelHp", "ProgressBarHp", 0.0);
    if (!zombie)
        return;
    // Armour displays stack upward from the body's bar at 0, and y moves on only for a layer that
    // exists. With both layers they sit at -22 and -44; with the second layer alone, that one
    // takes -22 and leaves no gap.
    double y = -22.0;
    for (auto [max, group, label, bar] :
         {std::tuple{zombie->max_hp_armor1, "Armor1Control", "LabelHpArmor1", "ProgressBarHpArmor1"},
          std::tuple{zombie->max_hp_armor2, "Armor2Control", "LabelHpArmor2", "ProgressBarHpArmor2"}}) {
        if (max == 0)
            continue;
        // The group node has no offset of its own, so y still counts from the hit-point component.
        // Label and bar share this parent and can be handled together through it.
        Node2D* armor = Builder::add_owned(*added, std::make_unique<Node2D>(group), root, true);
        add_display(*armor, root, label, bar, y);
        y -= 22.0;
    }
}

// Copies the thresholds and the body changes that go with them, layer by layer. A plant fills the
// body's pair alone; the armour pairs keep the component's defaults.
void add_stages(Character000Base& root, const Entry& entry, const ZombieFamily* zombie) {
    auto stages = std::make_unique<HpStageChangeComponent>();
    stages->boundary_value_hp = entry.boundary_value_hp;
    stages->body_change = entry.body_change;
    if (zombie) {
        stages->boundary_value_hp_armor1 = zombie->boundary_value_hp_armor1;
        stages->body_change_armor1 = zombie->body_change_armor1;
        stages->boundary_value_hp_armor2 = zombie->boundary_value_hp_armor2;
        stages->body_change_armor2 = zombie->body_change_armor2;
    }
    Builder::add_owned(root, std::move(stages), root, true);
}

// Loads the entry's clips, builds the machinery the adapter kind calls for and then adds the
// adapter. The origin speed is written into the machinery, not the adapter, which reads it back in
// _ready as the speed at product 1.
void add_animation(Character000Base& root, const Entry& entry) {
    std::vector<std::pair<std::string, Ref<AnimationClip>>> clips;
    for (const auto& [name, file] : entry.clips) {
        // The path is rig, slash, file and .json, so rig "a/b" with file "idle" loads
        // "a/b/idle.json". A clip that does not load is left out, and the rest are still used.
        if (Ref<AnimationClip> clip = CharacterClip::clip_of(entry.rig + "/" + file + ".json"))
            clips.emplace_back(name, clip);
    }
    std::unique_ptr<AnimComponentBase> adapter;
    switch (entry.anim_adapter) {
        case Entry::AnimAdapter::Player: {
            auto player = std::make_unique<AnimationPlayer>();
            for (auto& [name, clip] : clips)
                player->add_animation(name, clip);
            player->set_speed_scale(entry.anim_origin_speed);
            AnimationPlayer* added = Builder::add_owned(root, std::move(player), root);
            // The autoplay clip may be one that failed to load, hence the check. Playing waits for
            // the player's ready signal because the scene is still being put together here; the
            // name is copied into the callback, which runs later.
            if (!entry.autoplay.empty() && added->has_animation(entry.autoplay))
                added->ready.connect(added, [added, name = entry.autoplay] { added->play(name); });
            adapter = std::make_unique<AnimComponentPlayer>();
            break;
        }
        case Entry::AnimAdapter::Norm: {
            auto tree = std::make_unique<AnimationTree>();
            auto* blend = tree->make_root<AnimationNodeBlendTree>();
            // The node names are part of a contract: AnimComponentNorm's default parameter path is
            // "parameters/TimeScale/scale", so renaming the time scale node would leave the
            // adapter without its speed.
            auto* machine = blend->make_node<AnimationNodeStateMachine>("StateMachine");
            for (auto& [name, clip] : clips)
                machine->make_state<AnimationNodeAnimation>(name, clip);
            // A start state is set only when its clip loaded and so became a state of the machine.
            if (!entry.autoplay.empty() && machine->has_state(entry.autoplay))
                machine->set_start_state(entry.autoplay);
            auto* time_scale = blend->make_node<AnimationNodeTimeScale>("TimeScale");
            time_scale->set_scale(entry.anim_origin_speed);
            // The machine feeds input 0 of the time scale, and the time scale feeds the output.
            // One number therefore scales whichever state is playing; wiring the machine straight
            // to the output would bypass it.
            blend->connect_node("TimeScale", 0, "StateMachine");
            blend->connect_output("TimeScale");
            tree->set_active(true);
            Builder::add_owned(root, std::move(tree), root);
            adapter = std::make_unique<AnimComponentNorm>();
            break;
        }
        case Entry::AnimAdapter::Bobsled:
            // No player is made for this adapter. It looks for four riders' players by path in
            // _ready, so they must be in the scene by then.
            adapter = std::make_unique<AnimComponentBobsled>();
            break;
        case Entry::AnimAdapter::Empty:
            adapter = std::make_unique<AnimComponentEmpty>();
            break;
    }
    // A new adapter kind needs its own case above, or adapter would still be empty here.
    Builder::add_owned(root, std::move(adapter), root, true);
}

// The magnet's handle on the zombie's iron: its picture, which vanishes when the iron is pulled.
void add_iron_node(Zombie000Base& zombie) {
    auto iron = std::make_unique<IronNode>();
    // The cast gives null both when no iron node was found and when it is not a sprite. The
    // IronNode is added even then, but without a picture and with nothing listed to vanish.
    if (auto* picture = dynamic_cast<Sprite2D*>(zombie.iron_node.get())) {
        iron->iron_sprite = picture;
        iron->all_disappear_nodes.emplace_back(picture);
    }
    Builder::add_owned(zombie, std::move(iron), zombie, true);
}

// zombie is null for a plant and picks the component classes, the collision layers and the extra
// box. It must stay valid for the whole call, as the helpers read their numbers through it.
void build_common(Character000Base& root, const Entry& entry, const ZombieFamily* zombie) {
    root.random_speed_range = entry.random_speed_range;
    add_shadow(root, entry);
    add_body(root, entry);
    std::unique_ptr<HurtBoxComponent> hurt_box;
    if (zombie) {
        auto zombie_box = std::make_unique<HurtBoxComponentZombie>();
        zombie_box->x_correct_on_attack = zombie->x_correct_on_attack;
        hurt_box = std::move(zombie_box);
    } else {
        hurt_box = std::make_unique<HurtBoxComponent>();
    }
    // The component is attached first because add_box hangs the areas below it and makes the root
    // their owner.
    HurtBoxComponent* boxes = Builder::add_owned(root, std::move(hurt_box), root, true);
    add_box(*boxes, root, "HurtBoxDetection", entry.hurt_box_detection,
            zombie ? collision_layers::kZombieDetection : collision_layers::kPlantDetection);
    // Zombies carry one more detection box, with its own rectangle and layer, for the time they
    // are attacking.
    if (zombie)
        add_box(*boxes, root, "HurtBoxDetectionOnAttack", zombie->hurt_box_on_attack,
                collision_layers::kZombieOnAttack);
    add_box(*boxes, root, "HurtBoxReal", entry.hurt_box_real,
            zombie ? collision_layers::kZombieHurt : collision_layers::kPlantHurt);
    add_hp(root, entry, zombie);
    // A zombie gets the stage component even when its body lists no thresholds, since its armour
    // layers may have some. A plant without thresholds goes without the component.
    if (zombie || !entry.boundary_value_hp.empty())
        add_stages(root, entry, zombie);
    add_animation(root, entry);
}

// Both callbacks are kept by the library's factory and run again for each instance, so neither may
// depend on state used up by an earlier run.
void register_scene(SceneLibrary& library, std::string path, Builder::MakeRoot make_root,
                    std::function<void(Character000Base&)> build) {
    library.register_scene(
        std::move(path),
        [make_root = std::move(make_root), build = std::move(build)]() -> std::unique_ptr<Node> {
            std::unique_ptr<Character000Base> root = make_root();
            // When make_root yields null, building is skipped and the null is handed on to whoever
            // asked for the instance.
            if (root)
                build(*root);
            return root;
        });
}

}  // namespace

// Passing null for the family selects the plant variants throughout. The sleep and blink
// components follow the frame and are unique by name.
void CharacterSceneBuilder::build_plant(Character000Base& root, const CharacterKindEntry& entry) {
    build_common(root, entry, nullptr);
    SleepComponent* sleep = add_owned(root, std::make_unique<SleepComponent>(), root, true);
    // The "zzz" floats above the plant's head.
    sleep->set_position({entry.hurt_box_real.position.x + 12.0,
                         entry.hurt_box_real.position.y - entry.hurt_box_real.size.y / 2.0});
    add_owned(root, std::make_unique<BlinkComponent>(), root, true);
}

ZombieFamily CharacterSceneBuilder::build_zombie(Character000Base& root, const CharacterKindEntry& entry) {
    // The family is read before the frame is built because hit points, hurt boxes and stages all
    // take numbers from it. The root's own zombie type goes into the reading, so the root must
    // already be of its final class.
    ZombieFamily family = ZombieFamily::read(entry.family(ZombieFamily::kName), root.get_zombie_type());
    build_common(root, entry, &family);
    return family;
}

void CharacterSceneBuilder::add_zombie_battle_components(Character000Base& root,
                                                         const CharacterKindEntry& entry,
                                                         const ZombieFamily& family) {
    // A root of another class skips the status, iron and charred setup but still receives the
    // moving, biting and dropping components below.
    if (auto* zombie = dynamic_cast<Zombie000Base*>(&root)) {
        zombie->init_be_attack_status = entry.init_be_attack_status;
        zombie->iron_type = Zombie000Base::IronType(family.iron_type);
        zombie->body_change_on_pool = family.body_change_on_pool;
        // The name is looked up among the root's nodes, so the body must already be built when
        // this runs.
        if (!family.iron_node.empty())
            zombie->iron_node = zombie->get_node_as<Node2D>(family.iron_node);
        // Needs iron_node to be set first, because add_iron_node takes its picture from there. The
        // type decides whether the handle exists, not whether a node was found.
        if (zombie->iron_type != Zombie000Base::IronType::Null)
            add_iron_node(*zombie);
        auto charred = std::make_unique<CharredComponentBlackAnim>();
        charred->owner_character = zombie;
        add_owned(root, std::move(charred), root, true);
    }
    auto move = std::make_unique<MoveComponent>();
    move->ori_speed = family.move_speed;
    move->update_move_mode(family.move_by_speed ? MoveComponent::E_MoveMode::Speed
                                                : MoveComponent::E_MoveMode::Ground);
    add_owned(root, std::move(move), root, true);

    std::unique_ptr<AttackComponentBase> bite;
    // The gourmet bite takes no number from the family here, while the ordinary one does, so the
    // latter is filled in through its own type before it is moved into bite.
    if (family.bite == ZombieFamily::Bite::Gourmet) {
        bite = std::make_unique<AttackComponentZombieGourmet>();
    } else {
        auto norm = std::make_unique<AttackComponentZombieNorm>();
        norm->init_attack_value_per_min = family.bite_per_second;
        bite = std::move(norm);
    }
    AttackComponentBase* attack = add_owned(root, std::move(bite), root);
    auto looking = std::make_unique<DetectComponentZombie>();
    looking->can_attack_plant_status = entry.can_attack_plant_status;
    looking->can_attack_zombie_status = entry.can_attack_zombie_status;
    // Every zombie goes for the brains of the zombie-side mode.
    looking->is_detect_items = int(MainGameItemBase::E_ItemType::Brain);
    // The detector hangs below the attack component and the ray below the detector. None of the
    // three is unique, so they are reached by their place in the tree and not by "%Name".
    DetectComponentZombie* detector = add_owned(*attack, std::move(looking), root);
    auto ray = std::make_unique<Area2D>("Ray");
    ray->set_position(family.attack_ray.position);
    // The reverse of a hurt box: on no layer and not monitorable, the ray is not found by others,
    // while its own monitoring is left on the area's default.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    ray->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(family.attack_ray.size)));
    Area2D* added = add_owned(*detector, std::move(ray), root);
    // As in add_box, the shape was added without an owner and gets the root here.
    added->child(0)->set_owner(&root);

    add_owned(root, std::make_unique<DropItemComponent>(), root);
}

void CharacterSceneBuilder::register_plant_scene(std::string path, PlantType kind, MakeRoot make_root,
                                                 SceneLibrary& library) {
    // Only the kind is captured; the entry is looked up at instancing, so registering a scene does
    // not touch the data tables.
    register_scene(library, std::move(path), std::move(make_root), [kind](Character000Base& root) {
        const CharacterKindEntry& entry = CharacterKindData::shipped().plant(kind);
        build_plant(root, entry);
        root.add_kind_components(entry);
    });
}

void CharacterSceneBuilder::register_zombie_scene(std::string path, ZombieType kind, MakeRoot make_root,
                                                  SceneLibrary& library) {
    register_scene(library, std::move(path), std::move(make_root), [kind](Character000Base& root) {
        const CharacterKindEntry& entry = CharacterKindData::shipped().zombie(kind);
        add_zombie_battle_components(root, entry, build_zombie(root, entry));
        root.add_kind_components(entry);
    });
}

}  // namespace lk::game
