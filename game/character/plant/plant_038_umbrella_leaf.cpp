/*
 * Answers which umbrella leaves cover a cell, and opens and closes a leaf. activete_umbrella
 * raises the leaf and starts the clip, the clip's method key calls activate_umbrella_once to lower
 * it, and the finished signal brings back the idle. The flag and the depth change together in both
 * steps.
 */
#include "game/character/plant/plant_038_umbrella_leaf.h"

#include "engine/anim/animation_player.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant038UmbrellaLeaf> kPlant038UmbrellaLeafClass{PlantType::P038UmbrellaLeaf};

Plant038UmbrellaLeaf::Plant038UmbrellaLeaf()
    : Plant000Base("Plant038UmbrellaLeaf", PlantType::P038UmbrellaLeaf) {
    // The name must match the method key in the clip, or the leaf would stay raised and flagged as
    // open.
    register_method("activate_umbrella_once", [this] { activate_umbrella_once(); });
}

std::vector<Plant038UmbrellaLeaf*> Plant038UmbrellaLeaf::umbrellas_over(const std::array<int, 2>& row_col) {
    std::vector<Plant038UmbrellaLeaf*> leaves;
    const BattleContext* battle = BattleContext::running();
    if (!battle)
        return leaves;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            // For cell (2, 4) this visits rows 1 to 3 and columns 3 to 5. At (0, 0) it also asks
            // for row and column -1, where the lookup must give null.
            const LawnCell* cell = battle->cell(row_col[0] + dr, row_col[1] + dc);
            LawnPlant* plant = cell ? cell->plant_in(PlacePlantInCell::Norm) : nullptr;
            if (plant && plant->plant_type() == PlantType::P038UmbrellaLeaf) {
                // A dying leaf may still stand in its cell but no longer covers anything.
                if (auto* leaf = dynamic_cast<Plant038UmbrellaLeaf*>(&plant->plant_node());
                    leaf && !leaf->is_death)
                    leaves.push_back(leaf);
            }
        }
    }
    return leaves;
}

void Plant038UmbrellaLeaf::ready_norm() {
    Plant000Base::ready_norm();
    if (auto* player = get_node_as<AnimationPlayer>("AnimationPlayer")) {
        // Back to the idle once the umbrella has closed.
        player->animation_finished.connect(this, [this, player](const std::string& clip) {
            // Only the umbrella clip leads back to idle; the end of other clips is ignored, and a
            // dead leaf is left as it is.
            if (clip == kUmbrellaClip && !is_death && player->has_animation("idle"))
                player->play("idle");
        });
    }
}

void Plant038UmbrellaLeaf::activete_umbrella() {
    set_z_index(kOpenDepth);
    is_activate_umbrella = true;
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kUmbrellaClip))
        player->play(kUmbrellaClip, 0.0);
    else
        activate_umbrella_once();
}

void Plant038UmbrellaLeaf::activate_umbrella_once() {
    is_activate_umbrella = false;
    set_z_index(0);
}

}  // namespace lk::game
