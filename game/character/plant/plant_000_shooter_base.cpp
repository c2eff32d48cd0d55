/*
 * Builds a shooter's attack chain from its data and keeps its resting animation in step with
 * sleep. add_kind_components hangs the attack component on the plant, the detector on that and the
 * rays on the detector, then hands the muzzle markers to the attack component. The two ready
 * methods connect speed, sleep and clip-end signals; the sleep and clip-end ones lead to
 * play_held_clip, which asks held_clip for the pose. The lookups give null or an empty list when a
 * link of the chain is absent.
 */
#include "game/character/plant/plant_000_shooter_base.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/sleep_component.h"

namespace lk::game {

using Builder = CharacterSceneBuilder;

AttackComponentBulletBase* Plant000ShooterBase::bullet_attack_component() const {
    return dynamic_cast<AttackComponentBulletBase*>(attack_component());
}

std::vector<Character000Base*> Plant000ShooterBase::enemies_in_reach() const {
    const AttackComponentBase* attack = attack_component();
    DetectComponent* detector = attack ? attack->detect_component() : nullptr;
    return detector ? detector->get_all_enemy_can_be_attacked() : std::vector<Character000Base*>{};
}

void Plant000ShooterBase::strike_all(const std::vector<Character000Base*>& enemies, int value,
                                     AttackMode mode) {
    for (Character000Base* enemy : enemies)
        enemy->be_attacked_bullet(value, mode, true, true);
}

std::unique_ptr<AttackComponentBulletBase> Plant000ShooterBase::make_attack_component() const {
    return std::make_unique<AttackComponentBulletBase>();
}

void Plant000ShooterBase::add_rays(DetectComponent& detector, Node& root,
                                   const std::vector<ShooterFamilyData::Ray>& rays) {
    for (size_t i = 0; i < rays.size(); ++i) {
        const ShooterFamilyData::Ray& ray = rays[i];
        const double radians = ray.angle * std::numbers::pi / 180.0;
        const Vector2 along{std::cos(radians), std::sin(radians)};
        auto area = std::make_unique<Area2D>("Ray" + std::to_string(i));
        // The rectangle is centred on its area, so the area sits half a length along the ray. A
        // ray 800 long from (10, 0) is centred at (410, 0) for angle 0 and at (10, 400) for angle
        // 90.
        area->set_position(ray.start + along * (ray.length / 2.0));
        area->set_rotation(radians);
        // The ray looks but is not itself found: it is on no collision layer and cannot be
        // monitored by other areas.
        area->set_collision_layer(0);
        area->set_monitorable(false);
        area->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle({ray.length, ray.height})));
        Area2D* added = Builder::add_owned(detector, std::move(area), root);
        // The shape joined the area before the area joined the scene, so its owner is set
        // separately.
        added->child(0)->set_owner(&root);
    }
}

void Plant000ShooterBase::add_kind_components(const CharacterKindEntry& entry) {
    shooter_data_ = ShooterFamilyData::read(entry.family("shooter"), plant_type());
    std::unique_ptr<AttackComponentBulletBase> made = make_attack_component();
    made->attack_cd = shooter_data_.attack_cd;
    made->attack_bullet_type = shooter_data_.bullet;
    made->attack_sfx = shooter_data_.attack_sfx;
    AttackComponentBulletBase* attack = Builder::add_owned(*this, std::move(made), *this);
    auto looking = std::make_unique<DetectComponent>();
    looking->is_lane = shooter_data_.is_lane;
    looking->can_attack_zombie_status = shooter_data_.zombie_status;
    DetectComponent* detector = Builder::add_owned(*attack, std::move(looking), *this);
    add_rays(*detector, *this, shooter_data_.rays);

    // The sleep setting is read once, here, so it must be set before the components are built;
    // changing it later does not alter this list.
    if (SleepComponent* sleep = sleep_component(); sleep && is_sleep_in_day_)
        sleep->sleep_influence_components.emplace_back(attack);

    BodyCharacter* b = body();
    // A mushroom's clips draw its own Zs.
    if (SleepComponent* sleep = sleep_component(); sleep && b && b->find_child(kRigZzz))
        sleep->show_picture = false;
    // Missing parts are skipped without leaving a gap: a rig with only "Muzzle0" and "Muzzle2"
    // gives markers at indexes 0 and 1.
    for (int i = 0; b && i < kMuzzleCount; ++i) {
        if (auto* marker = dynamic_cast<Node2D*>(b->find_child("Muzzle" + std::to_string(i))))
            attack->markers_2d_bullet.emplace_back(marker);
    }
    // The marker goes under "BodyCorrect" when the body has one, otherwise under the body itself,
    // and the entry's point is local to that parent. With no body the marker list stays empty.
    if (attack->markers_2d_bullet.empty() && b) {
        Node* correct = b->get_node("BodyCorrect");
        auto* marker =
            Builder::add_owned(correct ? *correct : *b, std::make_unique<Node2D>("Muzzle0"), *this);
        marker->set_position(shooter_data_.muzzle);
        attack->markers_2d_bullet.emplace_back(marker);
    }
}

void Plant000ShooterBase::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    AttackComponentBulletBase* attack = bullet_attack_component();
    if (attack && connects_speed())
        signal_update_speed.connect(attack,
                                    [attack](double product) { attack->owner_update_speed(product); });
    // Both signals share one handler because held_clip reads is_sleeping itself, so that flag must
    // already hold its new value when they fire.
    if (SleepComponent* sleep = sleep_component()) {
        sleep->signal_is_sleep.connect(this, [this] { play_held_clip(); });
        sleep->signal_not_is_sleep.connect(this, [this] { play_held_clip(); });
    }
}

void Plant000ShooterBase::ready_norm() {
    Plant000Base::ready_norm();
    if (AnimationPlayer* player = animation_player()) {
        player->animation_finished.connect(this, [this](const std::string&) {
            // A dead plant is not put back into its resting pose when its last clip ends.
            if (!is_death)
                play_held_clip();
        });
    }
    // The first pose is started by hand, since the handler above runs only after some clip has
    // ended.
    play_held_clip();
}

AnimationPlayer* Plant000ShooterBase::animation_player() const {
    return get_node_as<AnimationPlayer>("AnimationPlayer");
}

std::string_view Plant000ShooterBase::held_clip() const {
    const AnimationPlayer* player = animation_player();
    // A sleeping plant whose animations lack "sleep" falls through and keeps "idle".
    if (is_sleeping() && player && player->has_animation(kSleep))
        return kSleep;
    return kIdle;
}

void Plant000ShooterBase::play_held_clip() {
    AnimationPlayer* player = animation_player();
    const std::string_view clip = held_clip();
    // A pose that is already running is left alone, so repeated signals do not disturb it; one
    // that is current but has stopped is started again.
    if (player && player->has_animation(clip) &&
        (player->current_animation() != clip || !player->is_playing()))
        player->play(clip);
}

}  // namespace lk::game
