/*
 * Replaces the seed with the plant it copies, under a puff that outlives it. ready_norm plays the
 * transform clip or, without one, goes straight to update_imitater. The registered method and the
 * end of the clip lead there too, and is_updated_ lets only the first call through. That one run
 * asks the cell for the copied kind, sends the puff off and kills the seed.
 */
#include "game/character/plant/plant_999_imitater.h"

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/render/sprite_2d.h"
#include "engine/tween/tween.h"
#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant999Imitater> kPlant999ImitaterClass{PlantType::P999Imitater};

ImitaterEffect::ImitaterEffect() : Node2D("ImitaterEffect") {
    auto puff = std::make_unique<Sprite2D>("Puff");
    puff->set_texture(kPuffPicture);
    puff->set_offset({0.0, -36.0});
    add_child(std::move(puff));
    set_visible(false);
}

void ImitaterEffect::activate_it() {
    // The puff moves up to the seed's parent first; as the seed's child it would be freed along
    // with it.
    if (Node* seed = parent(); seed && seed->parent())
        reparent(seed->parent());
    set_visible(true);
    set_scale({0.6, 0.6});
    Ref<Tween> puff = create_tween(this);
    // Without a tween no callback would free the node, so it is freed here.
    if (!puff) {
        queue_free();
        return;
    }
    puff->tween_property(this, &Node2D::scale, &Node2D::set_scale, Vector2{1.4, 1.4}, kPuffSeconds);
    Color clear = modulate();
    clear.a = 0.0f;
    // The fade runs alongside the swelling, and the callback added next waits for both.
    puff->parallel()->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear,
                                     kPuffSeconds);
    puff->tween_callback([this] { queue_free(); }, this);
}

Plant999Imitater::Plant999Imitater() : Plant000Base("Plant999Imitater", PlantType::P999Imitater) {
    register_method("update_imitater", [this](const VariantList&) {
        update_imitater();
        return Variant();
    });
}

void Plant999Imitater::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    effect_ = make_child<ImitaterEffect>();
}

void Plant999Imitater::ready_norm_signal_connect() {
    Plant000Base::ready_norm_signal_connect();
    // Covers a transform clip that does not call update_imitater itself.
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer"))
        player->animation_finished.connect(this, [this](const std::string& clip) {
            if (clip == kTransform)
                update_imitater();
        });
}

void Plant999Imitater::ready_norm() {
    Plant000Base::ready_norm();
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kTransform))
        player->play(kTransform, 0.0);
    else
        update_imitater();
}

void Plant999Imitater::update_imitater() {
    if (is_updated_ || is_death)
        return;
    is_updated_ = true;
    LawnCell* cell = plant_cell();
    if (cell && imitater_plant_type_ != PlantType::Null)
        cell->imitater_create_plant(imitater_plant_type_);
    else
        print_error("the imitater has no kind to copy");
    // The reference is weak, so a puff already gone is skipped. It has to leave before
    // character_death, while the seed still stands in the tree.
    if (ImitaterEffect* effect = effect_.get()) {
        effect->set_z_index(effect->z_index() + 1);
        effect->activate_it();
    }
    character_death();
}

}  // namespace lk::game
