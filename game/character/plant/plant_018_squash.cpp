/*
 * Runs a single leap from detection to death. A detector signal reaches start_attack, which picks
 * the nearest target, closes the squash to further hits and starts the jump clip. The clip then
 * calls back by name for the glide, the crush and the landing, and its end brings death; if the
 * clip is missing, start_attack makes the same calls itself. The target is held weakly beside a
 * saved x, so the leap still has somewhere to land when the target is gone.
 */
#include "game/character/plant/plant_018_squash.h"

#include <cmath>
#include <limits>

#include "engine/anim/animation_player.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/detect_component_squash.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/family_numbers.h"
#include "game/character/plant/plant_splash.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const PlantKindClass<Plant018Squash> kPlant018SquashClass{PlantType::P018Squash};

using Reason = ComponentNormBase::E_IsEnableFactor;

Plant018Squash::Plant018Squash() : Plant000Base("Plant018Squash", PlantType::P018Squash) {
    // The clip reaches these three steps by their registered names, so a name changed here must
    // also change in the animation.
    register_method("jump_up_start", [this](const VariantList&) {
        jump_up_start();
        return Variant();
    });
    register_method("squash_all_area_zombie", [this](const VariantList&) {
        squash_all_area_zombie();
        return Variant();
    });
    register_method("judge_jump_pool", [this](const VariantList&) {
        judge_jump_pool();
        return Variant();
    });
}

DetectComponent* Plant018Squash::detect_component() const {
    return get_node_as<DetectComponent>("DetectComponent");
}

void Plant018Squash::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "squash", name());
    squash_value = numbers.whole("squash_value", squash_value, 0, 1000000);
    const Vector2 reach_at = numbers.pair("reach_position", {20.0, -30.0}, -400.0, 400.0);
    const Vector2 reach_size = numbers.pair("reach_size", {180.0, 40.0}, 1.0, 800.0);
    const Vector2 crush_at = numbers.pair("crush_position", {0.0, -30.0}, -400.0, 400.0);
    const Vector2 crush_size = numbers.pair("crush_size", {90.0, 60.0}, 1.0, 800.0);
    numbers.report_unknown();
    can_attack_zombie_status = entry.can_attack_zombie_status;

    auto detect = std::make_unique<DetectComponentSquash>();
    detect->can_attack_zombie_status = can_attack_zombie_status;
    DetectComponent* added = CharacterSceneBuilder::add_owned(*this, std::move(detect), *this);
    auto ray = std::make_unique<Area2D>("Ray");
    ray->set_position(reach_at);
    // Layer 0 with monitorable off means that other areas do not detect this one; it serves purely
    // as a sensor.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    ray->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(reach_size)));
    // The shape was attached before its area joined the scene, so it is given its owner
    // separately.
    CharacterSceneBuilder::add_owned(*added, std::move(ray), *this)->child(0)->set_owner(this);

    auto crush = std::make_unique<Area2D>("Area2DSquashAttack");
    crush->set_position(crush_at);
    crush->set_collision_layer(0);
    // The crush area looks for zombie hurt boxes, while its own layer of 0 keeps it out of other
    // areas' overlaps.
    crush->set_collision_mask(collision_layers::kZombieHurt);
    crush->set_monitorable(false);
    crush->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(crush_size)));
    Area2D* crush_added = CharacterSceneBuilder::add_owned(*this, std::move(crush), *this);
    crush_added->child(0)->set_owner(this);
    attack_area_ = crush_added;
}

void Plant018Squash::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    if (DetectComponent* detect = detect_component())
        detect->signal_can_attack.connect(this, [this] { start_attack(); });
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"))
        player->animation_finished.connect(this, [this](const std::string& clip) {
            if (clip == kJump)
                character_death();
        });
}

void Plant018Squash::start_attack() {
    // is_attack is not cleared in this class, so one leap is all a squash gets and later signals
    // end here.
    if (is_attack || is_death)
        return;
    DetectComponent* detect = detect_component();
    // The zombie nearest the squash among those it may leap on.
    Character000Base* nearest = nullptr;
    // Starting at infinity lets the first candidate win, and the strict comparison keeps the
    // earlier of two equally near. With the squash at x 300 and shadows at 340 and 270, the
    // distances are 40 and 30, so the second is taken and is_right becomes false.
    double best = std::numeric_limits<double>::infinity();
    for (Character000Base* enemy :
         detect ? detect->get_all_enemy_can_be_attacked() : std::vector<Character000Base*>{}) {
        const Node2D* under = enemy->shadow();
        const double d = std::abs((under ? under : enemy)->global_position().x - global_position().x);
        if (d < best) {
            best = d;
            nearest = enemy;
        }
    }
    if (!nearest)
        return;
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("SquashHmm");
    is_attack = true;
    target_ = nearest;
    const Node2D* under = nearest->shadow();
    // Saved now as the landing place in case the target dies or is freed before the glide begins.
    target_x = (under ? under : nearest)->global_position().x;
    is_right = target_x > global_position().x;
    if (HurtBoxComponent* boxes = hurt_box_component())
        boxes->disable_component(Reason::Character);
    // No null check is needed: a missing detector gives an empty list, which leaves nearest null
    // and has already returned.
    detect->disable_component(Reason::Character);
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kJump)) {
        player->play(kJump, 0.0);
        return;
    }
    // Without the clip nothing would call these steps, so they run here directly, with death
    // taking the place of the clip's end.
    jump_up_start();
    squash_all_area_zombie();
    judge_jump_pool();
    character_death();
}

bool Plant018Squash::is_on_water() const {
    const LawnCell* cell = plant_cell();
    // Either bit is enough, so a cell counts as water whether its condition shows open water or a
    // lily pad.
    return cell && (cell->curr_condition() & (LawnCell::kTerrainWater | LawnCell::kTerrainLilyPad)) != 0;
}

double Plant018Squash::landing_x() const {
    const Character000Base* target = target_.get();
    // A living target is followed to where its shadow is now. If it was at 340 when chosen and has
    // walked to 325, the landing is 325; if it has died, 340 stands.
    if (!target || target->is_death)
        return target_x;
    const Node2D* under = target->shadow();
    return (under ? under : target)->global_position().x;
}

void Plant018Squash::jump_up_start() {
    set_z_index(z_index() + kJumpDepth);
    if (is_on_water()) {
        if (Node2D* own_shadow = shadow())
            own_shadow->set_visible(false);
    }
    // Turns a global x into a local one by taking off the parent's offset. With the squash at
    // global 300 and local 20 the offset is 280, so a landing at 340 becomes local 60. This holds
    // while the parent is neither scaled nor rotated.
    const double to_x = landing_x() - (global_position().x - position().x);
    Ref<Tween> glide = create_tween(this);
    if (!glide) {
        set_position({to_x, position().y});
        return;
    }
    glide
        ->tween_method<double>(
            this,
            [this](const double& x) {
                // Y is read again at each step, so the glide leaves vertical movement to others.
                set_position({x, position().y});
            },
            position().x, to_x, kGlideSeconds)
        ->set_trans(TransitionType::Quad)
        ->set_ease(EaseType::In);
}

void Plant018Squash::squash_all_area_zombie() {
    if (Area2D* area = attack_area_.get()) {
        // Victims are gathered before any is struck, so a strike cannot disturb the list of
        // overlaps being walked. The references are weak because one crush may lead to another
        // zombie being freed before its turn.
        std::vector<WeakRef<Zombie000Base>> crushed;
        for (Area2D* other : area->get_overlapping_areas()) {
            auto* zombie = other->owner_object_as<Zombie000Base>();
            // The status test needs one shared bit: with a mask of 1, a zombie of status 2 is
            // passed over and one of status 3 is crushed.
            if (!zombie || zombie->is_death || zombie->lane != lane ||
                (zombie->curr_be_attack_status() & can_attack_zombie_status) == 0)
                continue;
            // A zombie may overlap with more than one area; this check makes it take squash_value
            // once.
            bool seen = false;
            for (const auto& z : crushed)
                seen = seen || z.get() == zombie;
            if (!seen)
                crushed.emplace_back(zombie);
        }
        for (const auto& z : crushed)
            if (Zombie000Base* zombie = z.get())
                zombie->be_squash(squash_value);
    }
    // The shake does not depend on a hit, so a leap that crushes nobody still shakes the camera.
    if (Global* global = Global::singleton())
        global->strength = kShake;
}

void Plant018Squash::judge_jump_pool() {
    if (is_on_water()) {
        // The splash goes at the squash's x on the bottom edge of the cell, and is added before
        // death while the cell can still be asked for.
        if (LawnCell* cell = plant_cell())
            add_splash(cell->cell_node(), {global_position().x, cell->global_cell_rect().end().y},
                       get_effective_z_index());
        character_death();
        return;
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("gargantuar_thump");
}

}  // namespace lk::game
