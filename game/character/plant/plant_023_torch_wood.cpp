/*
 * Replaces upgradable bullets as they pass through a sensor area. Entering builds the upgraded
 * bullet from the old one's parameters, queues it for the bullet container and removes the old
 * one. curr_bullet_up remembers the bullets made here until they leave the area, which keeps the
 * torch from upgrading its own output.
 */
#include "game/character/plant/plant_023_torch_wood.h"

#include <algorithm>
#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/collision_layers.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"

namespace lk::game {

const PlantKindClass<Plant023TorchWood> kPlant023TorchWoodClass{PlantType::P023TorchWood};

Plant023TorchWood::Plant023TorchWood() : Plant000Base("Plant023TorchWood", PlantType::P023TorchWood) {}

BulletType Plant023TorchWood::upgraded_kind(BulletType kind) {
    for (const auto& [in, out] : bullet_upgrade_data) {
        // The first matching pair decides; a kind without a pair gives Null, which the caller
        // takes as no upgrade.
        if (in == kind)
            return out;
    }
    return BulletType::Null;
}

void Plant023TorchWood::add_kind_components(const CharacterKindEntry& /*entry*/) {
    auto area = std::make_unique<Area2D>("Area2DUpBullet");
    area->set_position(kAreaPosition);
    area->set_collision_layer(0);
    area->set_collision_mask(collision_layers::kBullet);
    area->set_monitorable(false);
    Area2D* added = CharacterSceneBuilder::add_owned(*this, std::move(area), *this);
    CharacterSceneBuilder::add_owned(
        *added, std::make_unique<CollisionShape2D>(Shape2D::rectangle(kAreaSize)), *this);
}

void Plant023TorchWood::ready_norm() {
    Plant000Base::ready_norm();
    const BattleContext* battle = BattleContext::running();
    // Without a running battle the container stays null, and bullets then pass through unchanged.
    bullets = battle ? static_cast<Node*>(battle->bullets) : nullptr;
    if (auto* area = get_node_as<Area2D>("Area2DUpBullet")) {
        area->area_entered.connect(this,
                                   [this](Area2D* other) { _on_area_2d_up_bullet_area_entered(other); });
        area->area_exited.connect(this, [this](Area2D* other) { _on_area_2d_up_bullet_area_exited(other); });
    }
}

bool Plant023TorchWood::is_own(const Bullet000NormBase* bullet) const {
    return std::any_of(curr_bullet_up.begin(), curr_bullet_up.end(),
                       [bullet](const WeakRef<Bullet000NormBase>& made) { return made.get() == bullet; });
}

void Plant023TorchWood::_on_area_2d_up_bullet_area_entered(Area2D* area) {
    auto* bullet = area ? area->owner_object_as<Bullet000NormBase>() : nullptr;
    Node* container = bullets.get();
    // A replaced bullet lives on until its queued deletion, so that test keeps it from being
    // upgraded twice. is_own matters when upgrades chain: if A becomes B and B becomes C, a new B
    // inside the area would otherwise turn into C at once.
    if (!bullet || !container || !bullet->is_can_up || bullet->is_queued_for_deletion() || is_own(bullet))
        return;
    const BulletType out = upgraded_kind(bullet->bullet_type);
    if (out == BulletType::Null)
        return;
    // Held until the end of the frame, when it joins the container; freed with the holder if the
    // container goes first.
    auto scene =
        std::make_shared<std::unique_ptr<Node>>(BulletRegistry().get_bullet_scenes(out).instantiate());
    auto* made = dynamic_cast<Bullet000NormBase*>(scene->get());
    // On failure the holder frees the new scene and the old bullet flies on, since nothing has
    // been done to it yet.
    if (!made)
        return;
    made->init_bullet(bullet->get_bullet_paras());
    std::erase_if(curr_bullet_up, [](const WeakRef<Bullet000NormBase>& b) { return !b; });
    // Recorded before the bullet joins the tree, so its own entry signal already finds it in the
    // list.
    curr_bullet_up.emplace_back(made);
    // Deferred because this runs inside an overlap signal, where changing the tree is unsafe. The
    // shared holder lets the callback be copied, which a captured unique_ptr would prevent.
    container->call_deferred([container, scene] { container->add_child(std::move(*scene)); });
    bullet->queue_free();
}

void Plant023TorchWood::_on_area_2d_up_bullet_area_exited(Area2D* area) {
    const auto* bullet = area ? area->owner_object_as<Bullet000NormBase>() : nullptr;
    // Leaving ends the protection for that bullet. An area that belongs to no bullet gives null,
    // and then just the expired entries are dropped.
    std::erase_if(curr_bullet_up,
                  [bullet](const WeakRef<Bullet000NormBase>& made) { return !made || made.get() == bullet; });
}

}  // namespace lk::game
