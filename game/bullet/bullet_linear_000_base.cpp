/*
 * Adds to the common projectile what straight flight needs: hits on slopes, gliding to another
 * height, and the damage mode that depends on the flight direction. Area contacts arrive in
 * _on_area_2d_attack_area_entered, which deals with slopes itself and hands the rest to the base
 * class. Subclasses change the strike by overriding attack_once or _attack_zombie.
 */
#include "game/bullet/bullet_linear_000_base.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hp_component_zombie.h"

namespace lk::game {

namespace {

// The slope piece whose real area this is (its areas sit under the piece's "SlopeReal"), or null.
const LawnSlopePiece* slope_of(const Area2D& area) {
    const Node* holder = area.parent();
    return holder && holder->name() == "SlopeReal" ? dynamic_cast<const LawnSlopePiece*>(holder->parent())
                                                   : nullptr;
}

}  // namespace

BulletLinear000Base::BulletLinear000Base(std::string name) : Bullet000NormBase(std::move(name)) {}

void BulletLinear000Base::change_y(double target_y) {
    Ref<Tween> tween = create_tween(this);
    // Only y glides: x goes on with the flight.
    tween
        ->tween_method<double>(
            this,
            [this](const double& y) {
                set_global_position({global_position().x, y});
            },
            global_position().y, target_y, kChangeYSeconds)
        ->set_trans(TransitionType::Sine)
        ->set_ease(EaseType::Out);
}

void BulletLinear000Base::_on_area_2d_attack_area_entered(Area2D* area) {
    if (!area || is_queued_for_deletion())
        return;
    if (const LawnSlopePiece* slope = slope_of(*area)) {
        // A negative dot product means the shot flies against the slope's face: direction (1, 0)
        // and normal (-0.6, -0.8) give -0.6 and a hit, while flying left gives 0.6 and passes. The
        // hit has no enemy, so overrides of attack_once must accept null.
        if (direction.dot(slope->normal_vector_slope()) < 0.0 && !is_attack_num_full())
            attack_once(nullptr);
        return;
    }
    Bullet000NormBase::_on_area_2d_attack_area_entered(area);
}

bool BulletLinear000Base::is_zombie_without_shield(const Character000Base* character) {
    if (!character || character->character_type() != CharacterType::Zombie)
        return false;
    const auto* hp = dynamic_cast<const HpComponentZombie*>(character->hp_component());
    // A zombie without this kind of hit point component counts as having no shield.
    return !hp || hp->curr_hp_armor2() == 0;
}

AttackMode BulletLinear000Base::zombie_attack_mode() const {
    // Leftward flight changes just the Norm mode; a Penetration shot flying left stays
    // Penetration.
    return direction.x < 0.0 && bullet_mode == AttackMode::Norm ? AttackMode::Real : bullet_mode;
}

void BulletLinear000Base::_attack_zombie(Character000Base* zombie) {
    zombie->be_attacked_bullet(attack_value, zombie_attack_mode(), true, trigger_be_attack_sfx);
}

// Picks the plant that takes the hit for its cell, trying Shell, then Norm, then Down. A slot
// whose node is not a Character000Base is passed over. A plant that is null or has no cell, or a
// cell with nothing suitable, is reported and gives null, which callers must handle.
Character000Base* BulletLinear000Base::get_first_be_hit_plant_in_cell(Character000Base* plant) {
    const auto* lawn_plant = dynamic_cast<const LawnPlant*>(plant);
    const LawnCell* cell = lawn_plant ? lawn_plant->plant_cell() : nullptr;
    if (cell) {
        for (PlacePlantInCell slot :
             {PlacePlantInCell::Shell, PlacePlantInCell::Norm, PlacePlantInCell::Down}) {
            if (LawnPlant* in_slot = cell->plant_in(slot))
                if (auto* character = dynamic_cast<Character000Base*>(&in_slot->plant_node()))
                    return character;
        }
    }
    print_error(kErrorNoPlantInCell);
    return nullptr;
}

}  // namespace lk::game
