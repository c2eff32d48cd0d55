/*
 * Assembles projectile node trees from two sources: constant tables that give each kind its class,
 * and the BulletKindData entry that gives its numbers, pictures and boxes. register_scenes only
 * hands builders to the library under scene paths; an entry is read and nodes are made when a
 * builder runs. build serves the straight kinds and the rolling nuts, build_steered the lobbed and
 * homing ones, and build_cannon the aimed shells. Each returns a root that owns its whole tree,
 * and the first two share apply_numbers, add_effect and add_spatter.
 */
#include "game/bullet/bullet_scenes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/label.h"
#include "game/battle_seams/collision_layers.h"
#include "game/bullet/bullet_000_parabola_base.h"
#include "game/bullet/bullet_000_track_base.h"
#include "game/bullet/bullet_002_pea_snow.h"
#include "game/bullet/bullet_006_pea_fire.h"
#include "game/bullet/bullet_008_star.h"
#include "game/bullet/bullet_011_butter.h"
#include "game/bullet/bullet_012_melon.h"
#include "game/bullet/bullet_015_winter_melon.h"
#include "game/bullet/bullet_016_cob_cannon.h"
#include "game/bullet/bullet_018_cranberry_bomb.h"
#include "game/bullet/bullet_019_brave_puff.h"
#include "game/bullet/bullet_021_pea_snow_queen.h"
#include "game/bullet/bullet_022_snow_fume_bullet.h"
#include "game/bullet/bullet_023_grass.h"
#include "game/bullet/bullet_024_banana.h"
#include "game/bullet/bullet_1001_bowling.h"
#include "game/bullet/bullet_1002_bowling_bomb.h"
#include "game/bullet/bullet_1003_bowling_big.h"
#include "game/bullet/bullet_kind_data.h"
#include "game/bullet/bullet_linear_007_cactus.h"
#include "game/bullet/component/bullet_movement_brave_puff.h"
#include "game/bullet/component/bullet_movement_parabola.h"
#include "game/bullet/component/bullet_movement_track.h"
#include "game/bullet/component/spatter_component.h"
#include "game/bullet/component/spatter_component_cranberry_bomb.h"
#include "game/bullet/component/spatter_component_winter_melon.h"
#include "game/character/character_clip.h"
#include "game/character/components/bomb_component_norm.h"
#include "game/fx/bomb_effect_cherry_bomb.h"
#include "game/fx/bullet_effect_001_norm.h"
#include "game/fx/bullet_effect_006_pea_fire.h"

namespace lk::game {

namespace {

using Entry = BulletKindEntry;
using MakeRoot = std::unique_ptr<BulletLinear000Base> (*)();
using MakeSteered = std::unique_ptr<Bullet000NormBase> (*)();
using MakeMovement = std::unique_ptr<BulletMovementBase> (*)();
using MakeSpatter = std::unique_ptr<SpatterComponent> (*)();

// A table column needs one function type, and a pointer to a function returning unique_ptr<T> does
// not convert to MakeRoot. Returning the base pointer here does the conversion inside the function
// instead.
template <class T>
std::unique_ptr<BulletLinear000Base> make() {
    return std::make_unique<T>();
}

// The root is handed out as the wider Bullet000NormBase, so a steered kind's class need not derive
// from the straight base.
template <class T>
std::unique_ptr<Bullet000NormBase> make_steered() {
    return std::make_unique<T>();
}

template <class T>
std::unique_ptr<BulletMovementBase> make_movement() {
    return std::make_unique<T>();
}

// SpatterComponent itself is a valid T, used by the kind whose splash has no class of its own.
template <class T>
std::unique_ptr<SpatterComponent> make_spatter() {
    return std::make_unique<T>();
}

// A row must name a make_root, since build calls it without a test. clip_folder may be null and
// finish may be left off; build tests both before use.
struct LinearKind {
    BulletType kind;
    MakeRoot make_root;
    const char* clip_folder;                         // its animation clips; null: none
    void (*finish)(BulletLinear000Base&) = nullptr;  // what the kind adds to the common build
};

// The grass ball: its picture spins on "Body/BodyCorrect", and its label shows the damage it carries.
void finish_grass_ball(BulletLinear000Base& b) {
    Node* body = b.get_node("Body");
    Node* sprite = body ? body->get_node("Sprite") : nullptr;
    // build has made Body and Sprite before this runs. Without them the tree stays as it is, with
    // neither holder nor label.
    if (!sprite)
        return;
    auto* correct = body->make_child<Node2D>("BodyCorrect");
    // remove_child gives up the sprite and add_child takes it over, so the same node moves one
    // level down with its texture. From here on it is found under BodyCorrect, no longer directly
    // under Body.
    correct->add_child(body->remove_child(sprite));
    auto* label = b.make_child<Label>("LabelAttackValue");
    label->set_font_size(14);
    label->set_outline_size(3);
    label->set_outline_color(Color{0.17f, 0.13f, 0.09f, 1.0f});
    // The label is only a readout over the playing field, so it must not take mouse input from
    // what lies beneath it.
    label->set_mouse_filter(Control::MouseFilter::Ignore);
    label->set_position({-20.0, -40.0});
}

// The straight-flying kinds; those without a class of their own fly on the straight base.
// A rolling nut's picture spins on "Body/BodyCorrect", which holds it up on the ground (the nut rolls
// at its plant's foot); the explosive one carries its area bomb over the 3 × 3 cells about it.
void roll_on_the_ground(BulletLinear000Base& b, double radius) {
    Node* body = b.get_node("Body");
    Node* sprite = body ? body->get_node("Sprite") : nullptr;
    if (!sprite)
        return;
    auto* correct = body->make_child<Node2D>("BodyCorrect");
    // y grows downwards, so a negative offset lifts the picture: radius 26 puts the holder at y =
    // -26, and a picture of that radius then touches the root's level with its lower edge.
    correct->set_position({0.0, -radius});
    correct->add_child(body->remove_child(sprite));
}

void finish_rolling_nut(BulletLinear000Base& b) {
    roll_on_the_ground(b, 26.0);
}

void finish_big_nut(BulletLinear000Base& b) {
    roll_on_the_ground(b, 44.0);
}

// The bomb hangs from the root, not from Body, so the spinning picture does not swing the blast
// area round with it.
void finish_bomb_nut(BulletLinear000Base& b) {
    finish_rolling_nut(b);
    auto* bomb = b.make_child<BombComponentNorm>("BombComponent");
    bomb->set_owner(&b);
    bomb->bomb_sfx = "CherryBomb";
    auto* area = bomb->make_child<Area2D>("Area2DBomb");
    // Centred 40 above the root, the 240 × 300 box below spans x from -120 to 120 and y from -190
    // to 110.
    area->set_position({0.0, -40.0});
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kZombieHurt);
    // The area starts switched off in both directions, so it reports no overlaps while the nut
    // rolls; monitoring has to be turned on before it can find zombies.
    area->set_monitoring(false);
    area->set_monitorable(false);
    area->make_child<CollisionShape2D>(Shape2D::rectangle({240.0, 300.0}));
    bomb->add_child(std::make_unique<BombEffectCherryBomb>());
}

// The rows need static storage because register_scenes keeps references to them in its builders.
// The size must match the rows: a larger number would add a zeroed row with a null make_root.
constexpr std::array<LinearKind, 13> kLinearKinds = {{
    {BulletType::Bullet001Pea, make<BulletLinear000Base>, nullptr},
    {BulletType::Bullet002PeaSnow, make<Bullet002PeaSnow>, nullptr},
    {BulletType::Bullet003Puff, make<BulletLinear000Base>, nullptr},
    {BulletType::Bullet004Fume, make<BulletLinear000Base>, nullptr},
    {BulletType::Bullet005PuffLongTime, make<BulletLinear000Base>, nullptr},
    {BulletType::Bullet006PeaFire, make<Bullet006PeaFire>, "assets/anim/bullet_006_pea_fire/"},
    {BulletType::Bullet007Cactus, make<BulletLinear007Cactus>, nullptr},
    {BulletType::Bullet008Star, make<Bullet008Star>, nullptr},
    {BulletType::Bullet019Brave_Puff, make<Bullet019BravePuff>, nullptr},
    {BulletType::Bullet021SnowQueenBullet, make<Bullet021PeaSnowQueen>, nullptr},
    {BulletType::Bullet022SnowFumeBullet, make<SnowFumeBullet>, nullptr},
    {BulletType::Bullet023Grass, make<Bullet023Grass>, nullptr, finish_grass_ball},
    {BulletType::Bullet999GloomFume, make<BulletLinear000Base>, nullptr},
}};

// Unlike the straight kinds, whose splash depends on the entry's has_spatter, a steered kind
// splashes exactly when make_spatter is set; the entry then supplies only the numbers.
struct SteeredKind {
    BulletType kind;
    MakeSteered make_root;
    MakeMovement make_movement;
    CharacterType camp;
    MakeSpatter make_spatter;  // its splash's class, for the kinds that splash
};

// The lobbed and homing kinds; those without a class of their own fly on their flight's base.
using Lobbed = BulletMovementParabola;
using Homing = BulletMovementTrack;
// camp decides which side's hurt boxes build_steered aims the attack area at. The basketball is
// the one row on the zombie side, and the cattail's shot the one that homes.
constexpr std::array<SteeredKind, 9> kSteeredKinds = {{
    {BulletType::Bullet009Cabbage, make_steered<Bullet000ParabolaBase>, make_movement<Lobbed>,
     CharacterType::Plant, nullptr},
    {BulletType::Bullet010Corn, make_steered<Bullet000ParabolaBase>, make_movement<Lobbed>,
     CharacterType::Plant, nullptr},
    {BulletType::Bullet011Butter, make_steered<Bullet011Butter>, make_movement<Lobbed>, CharacterType::Plant,
     nullptr},
    {BulletType::Bullet012Melon, make_steered<Bullet012Melon>, make_movement<Lobbed>, CharacterType::Plant,
     make_spatter<SpatterComponent>},
    {BulletType::Bullet013Basketball, make_steered<Bullet000ParabolaBase>, make_movement<Lobbed>,
     CharacterType::Zombie, nullptr},
    {BulletType::Bullet014CattailBullet, make_steered<Bullet000TrackBase>, make_movement<Homing>,
     CharacterType::Plant, nullptr},
    {BulletType::Bullet015WinterMelon, make_steered<Bullet015WinterMelon>, make_movement<Lobbed>,
     CharacterType::Plant, make_spatter<SpatterComponentWinterMelon>},
    {BulletType::Bullet017Cranberry_bullet, make_steered<Bullet000ParabolaBase>, make_movement<Lobbed>,
     CharacterType::Plant, nullptr},
    {BulletType::Bullet018Cranberry_Bomb, make_steered<Bullet018CranberryBomb>, make_movement<Lobbed>,
     CharacterType::Plant, make_spatter<SpatterComponentCranberryBomb>},
}};

// A clip of the kind's folder, read once and shared; null (reported once) when it cannot be read.
Ref<AnimationClip> clip(const char* folder, const char* name) {
    // The parts are joined as they stand, so the folder has to end in a slash.
    return CharacterClip::clip_of(std::string(folder) + name + ".json");
}

Sprite2D* add_sprite(Node& parent, std::string name, const std::string& picture) {
    auto* sprite = parent.make_child<Sprite2D>(std::move(name));
    // With no picture the node is still made, just untextured, so later steps that use or look up
    // the sprite by name find it.
    if (!picture.empty())
        sprite->set_texture(picture);
    return sprite;
}

void add_box(Area2D& area, const Entry::Box& box) {
    // The entry's offset goes on the shape, so the area itself stays at its parent's origin.
    auto* shape = area.make_child<CollisionShape2D>(Shape2D::rectangle(box.size));
    shape->set_position(box.position);
}

// Copies the entry onto the root before any child exists. The values below the common block belong
// to single classes, so each is reached by a dynamic_cast that gives null, and is skipped, for
// other kinds. The aimed shells do not pass through here.
void apply_numbers(const Entry& e, Bullet000NormBase& b) {
    b.attack_value = e.attack_value;
    b.speed = e.speed;
    b.max_attack_num = e.max_attack_num;
    b.bullet_mode = e.bullet_mode;
    b.max_distance = e.max_distance;
    b.is_rotate = e.is_rotate;
    b.default_is_activate_lane = e.default_is_activate_lane;
    b.trigger_be_attack_sfx = e.trigger_be_attack_sfx;
    b.type_bullet_SFX = e.impact_sfx;
    b.can_attack_plant_status = e.can_attack_plant_status;
    b.can_attack_zombie_status = e.can_attack_zombie_status;
    b.is_can_up = e.is_can_up;
    if (auto* snow = dynamic_cast<Bullet002PeaSnow*>(&b))
        snow->time_be_decelerated = e.time_be_decelerated;
    if (auto* winter = dynamic_cast<Bullet015WinterMelon*>(&b))
        winter->time_be_decelerated = e.time_be_decelerated;
    if (auto* poison = dynamic_cast<Bullet018CranberryBomb*>(&b))
        poison->time_be_decelerated = e.time_be_decelerated;
    if (auto* butter = dynamic_cast<Bullet011Butter*>(&b))
        butter->butter_time = e.butter_time;
}

// The entry, not the class, picks the hit effect. None adds no node at all, so code that wants the
// effect has to allow for its absence.
void add_effect(const Entry& e, const char* clip_folder, Bullet000NormBase& b) {
    switch (e.effect) {
        case Entry::Effect::None:
            return;
        case Entry::Effect::Norm: {
            auto* effect = b.make_child<BulletEffect001Norm>();
            add_sprite(*effect, "Splats", e.effect_picture);
            return;
        }
        case Entry::Effect::PeaFire: {
            auto* effect = b.make_child<BulletEffect006PeaFire>();
            add_sprite(*effect, "Flame", e.effect_picture);
            auto* player = effect->make_child<AnimationPlayer>("AnimationPlayer");
            // Steered kinds pass a null folder, and an unreadable clip comes back null. In both
            // cases the player node exists but holds no kFireDone animation.
            if (clip_folder) {
                if (Ref<AnimationClip> done = clip(clip_folder, BulletEffect006PeaFire::kFireDone))
                    player->add_animation(BulletEffect006PeaFire::kFireDone, done);
            }
            return;
        }
    }
}

// The caller picks the component's class and this fills in the shared numbers. Ownership passes to
// the projectile at add_child, and the returned pointer is used from then on.
void add_spatter(const Entry& e, Bullet000NormBase& b, std::unique_ptr<SpatterComponent> made) {
    SpatterComponent* spatter = b.add_child(std::move(made));
    spatter->sum_attack_value = e.sum_attack_value;
    spatter->range_attack_value = e.range_attack_value;
    spatter->spatter_lane_up_down = e.spatter_lane_up_down;
    auto* area = spatter->make_child<Area2D>("Area2DSpatter");
    // Layer 0 with a zombie mask makes the area one-sided: it can find hurt boxes, but nothing
    // finds it. Monitoring is left at its default here, unlike on the bomb areas.
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kZombieHurt);
    area->set_monitorable(false);
    add_box(*area, {{0.0, 0.0}, e.spatter_size});
}

// Order matters in two places: the numbers go on before the children, and finish runs after Body
// and Sprite exist because it may move the sprite to another parent.
std::unique_ptr<Node> build(const LinearKind& k) {
    const Entry& e = BulletKindData::shipped().kind(k.kind);
    std::unique_ptr<BulletLinear000Base> b = k.make_root();
    b->bullet_type = k.kind;
    apply_numbers(e, *b);

    auto* body = b->make_child<Node2D>("Body");
    if (!e.flame_picture.empty())
        add_sprite(*body, "Flame", e.flame_picture);  // the tail, behind the shot
    add_sprite(*body, "Sprite", e.picture);
    // The shadow is a child of the root, not of Body, so turning Body to the flight direction
    // leaves it level below the shot.
    add_sprite(*b, "BulletShadow", e.shadow_picture)->set_position({0.0, e.shadow_y});

    auto* attack = b->make_child<Area2D>("Area2DAttack");
    attack->set_collision_layer(collision_layers::kBullet);
    // Roof slopes are in the mask as well as zombies, which is what lets the straight base notice
    // a slope it flies into.
    attack->set_collision_mask(collision_layers::kZombieHurt | collision_layers::kSlopeReal);
    attack->set_owner_object(b.get());
    add_box(*attack, e.attack_box);

    add_effect(e, k.clip_folder, *b);
    // Any movement value other than BravePuff ends in plain straight flight, so a new value needs
    // its own branch here.
    if (e.movement == Entry::Movement::BravePuff)
        b->make_child<BulletMovementBravePuff>();
    else
        b->make_child<BulletMovementLinear>();
    if (e.has_spatter)
        add_spatter(e, *b, std::make_unique<SpatterComponent>());
    if (k.finish)
        k.finish(*b);
    // Only a kind with a clip folder gets a BodyAnimation node; if its clip cannot be read, the
    // node stays but is empty.
    if (k.clip_folder) {
        auto* player = b->make_child<AnimationPlayer>("BodyAnimation");
        if (Ref<AnimationClip> flicker = clip(k.clip_folder, Bullet006PeaFire::kBodyAnimation))
            player->add_animation(Bullet006PeaFire::kBodyAnimation, flicker);
    }
    return b;
}

// Follows the same steps as build, with the movement and the splash taken from the table row. It
// draws no flame tail and has no finish step.
std::unique_ptr<Node> build_steered(const SteeredKind& k) {
    const Entry& e = BulletKindData::shipped().kind(k.kind);
    std::unique_ptr<Bullet000NormBase> b = k.make_root();
    b->bullet_type = k.kind;
    b->bullet_camp = k.camp;
    apply_numbers(e, *b);

    auto* body = b->make_child<Node2D>("Body");
    add_sprite(*body, "Sprite", e.picture);
    add_sprite(*b, "BulletShadow", e.shadow_picture)->set_position({0.0, e.shadow_y});

    auto* attack = b->make_child<Area2D>("Area2DAttack");
    attack->set_collision_layer(collision_layers::kBullet);
    // A plant's shot looks for zombies and a zombie's shot for plants. Slopes are in neither mask,
    // so a lobbed or homing shot does not collide with the roof.
    attack->set_collision_mask(k.camp == CharacterType::Zombie ? collision_layers::kPlantHurt
                                                               : collision_layers::kZombieHurt);
    attack->set_owner_object(b.get());
    add_box(*attack, e.attack_box);

    add_effect(e, nullptr, *b);
    b->add_child(k.make_movement());
    if (k.make_spatter)
        add_spatter(e, *b, k.make_spatter());
    return b;
}

// The aimed shells: the player's point is where they fall; their blast area is the entry's attack box,
// their blast the entry's attack value.
template <class T>
std::unique_ptr<Node> build_cannon(BulletType kind) {
    // The entry's fields are read differently here: attack_value becomes the bomb's value and
    // attack_box its blast area. apply_numbers is not called, so speed, range and the like keep
    // what the class sets.
    const Entry& e = BulletKindData::shipped().kind(kind);
    auto b = std::make_unique<T>();
    b->bullet_type = kind;
    // The type of b depends on T, so member templates called through it need the template keyword
    // to parse.
    auto* body = b->template make_child<Node2D>("Body");
    add_sprite(*body, "Sprite", e.picture);
    add_sprite(*b, "BulletShadow", e.shadow_picture);
    auto* bomb = b->template make_child<BombComponentNorm>("BombComponent");
    bomb->set_owner(b.get());
    bomb->bomb_value = e.attack_value;
    bomb->bomb_sfx = "explosion";
    auto* area = bomb->template make_child<Area2D>("Area2DBomb");
    area->set_position(e.attack_box.position);
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kZombieHurt);
    area->set_monitoring(false);
    area->set_monitorable(false);
    area->template make_child<CollisionShape2D>(Shape2D::rectangle(e.attack_box.size));
    // The effect is given half the blast box's width, so a box 240 wide would pass 120.
    bomb->add_child(std::make_unique<BombEffectCherryBomb>(e.attack_box.size.x / 2.0));
    return b;
}

// The rolling nuts, under their own scene paths (the projectile registry has no row for them).
constexpr std::array<std::pair<std::string_view, LinearKind>, 3> kRollingNuts = {{
    {BulletKindData::kBowlingScene,
     {BulletType::Bullet1001Bowling, make<Bullet1001Bowling>, nullptr, finish_rolling_nut}},
    {BulletKindData::kBowlingBombScene,
     {BulletType::Bullet1002BowlingBomb, make<Bullet1002BowlingBomb>, nullptr, finish_bomb_nut}},
    {BulletKindData::kBowlingBigScene,
     {BulletType::Bullet1003BowlingBig, make<Bullet1003BowlingBig>, nullptr, finish_big_nut}},
}};

}  // namespace

// May be called again without harm to earlier entries: a path the library already has is skipped,
// so the first builder registered under it stays.
void BulletScenes::register_scenes(SceneLibrary& library) {
    const BulletRegistry registry;
    for (const LinearKind& k : kLinearKinds) {
        const PackedScene scene = registry.get_bullet_scenes(k.kind);
        if (!library.has(scene.path()))
            library.register_scene(std::string(scene.path()), [&k] { return build(k); });
    }
    using MakeCannon = std::unique_ptr<Node> (*)(BulletType);
    // This list is a temporary that ends with the loop, so its lambda copies the pair. The other
    // loops can capture by reference because their tables live as long as the program.
    for (const std::pair<BulletType, MakeCannon>& cannon :
         {std::pair<BulletType, MakeCannon>{BulletType::Bullet016CobCannon,
                                            &build_cannon<Bullet016CobCannon>},
          std::pair<BulletType, MakeCannon>{BulletType::Bullet024Banana, &build_cannon<Bullet024Banana>}}) {
        const PackedScene scene = registry.get_bullet_scenes(cannon.first);
        if (!library.has(scene.path()))
            library.register_scene(std::string(scene.path()),
                                   [cannon] { return cannon.second(cannon.first); });
    }
    // The nuts bring their paths in the table instead of asking the registry, but go through the
    // same build as the straight kinds.
    for (const auto& nut : kRollingNuts) {
        if (!library.has(nut.first))
            library.register_scene(std::string(nut.first), [&nut] { return build(nut.second); });
    }
    for (const SteeredKind& k : kSteeredKinds) {
        const PackedScene scene = registry.get_bullet_scenes(k.kind);
        if (!library.has(scene.path()))
            library.register_scene(std::string(scene.path()), [&k] { return build_steered(k); });
    }
}

}  // namespace lk::game
