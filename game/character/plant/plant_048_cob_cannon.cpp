/*
 * Sets up a launcher that fills two cells. After the base is ready, ready_norm starts the cob's
 * glow, connects the pointer effects and claims the neighbouring cell, in that order, since a
 * missing neighbour ends the method early. charge_period gives the reload time.
 */
#include "game/character/plant/plant_048_cob_cannon.h"

#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant048CobCannon> kPlant048CobCannonClass{PlantType::P048CobCannon};

Plant048CobCannon::Plant048CobCannon()
    : Plant000LauncherBase("Plant048CobCannon", PlantType::P048CobCannon, BulletType::Bullet016CobCannon) {}

double Plant048CobCannon::charge_period() const {
    // While fasting, a charge_cd of 40 would give 10.
    return is_fasting() ? charge_cd / kFastingSpeedUp : charge_cd;
}

void Plant048CobCannon::ready_norm() {
    Plant000LauncherBase::ready_norm();
    BodyCharacter* b = body();
    if (auto* cob = b ? dynamic_cast<Node2D*>(b->find_child(kCob)) : nullptr) {
        Ref<Tween> pulse = create_tween(cob);
        // A loop count of 0 keeps the two half-second steps repeating.
        pulse->set_loops(0);
        pulse->tween_property(cob, &CanvasItem::modulate, &CanvasItem::set_modulate,
                              Color{0.6f, 0.6f, 0.6f, 1.0f}, 0.5);
        pulse->tween_property(cob, &CanvasItem::modulate, &CanvasItem::set_modulate,
                              Color{1.5f, 1.5f, 1.5f, 1.0f}, 0.5);
    }
    // The loaded cannon glows light and dark while the pointer is over it.
    if (BaseButton* button = click_area()) {
        button->mouse_entered.connect(this, [this] {
            if (BodyCharacter* drawn = body(); drawn && is_bullet)
                drawn->body_light_and_dark();
        });
        button->mouse_exited.connect(this, [this] {
            // Unlike entering, leaving does not ask for is_bullet, so a cannon fired under the
            // pointer still has its glow ended.
            if (BodyCharacter* drawn = body())
                drawn->body_light_and_dark_end();
        });
    }
    LawnCell* own = plant_cell();
    LawnCell* next = own ? own->neighbour_cell(0, 1) : nullptr;
    plant_cell_next_ = next ? SeamRef<LawnCell>(next->cell_node(), *next) : SeamRef<LawnCell>();
    if (!next)
        return;
    // The plant already there has to go before its slot is taken over; the comparison keeps the
    // cannon from removing itself.
    if (LawnPlant* there = next->plant_in(PlacePlantInCell::Norm); there && &there->plant_node() != this)
        there->character_death_disappear();
    next->set_plant_in_cell(PlacePlantInCell::Norm, *this);
    // The neighbour must hear of the death too, or it would go on holding a plant that is gone.
    signal_character_death().connect(&next->cell_node(), [next, this] { next->one_plant_free(*this); });
}

}  // namespace lk::game
