#pragma once
// ZombieShowInStart: the zombies standing on the street before a battle whose level previews them,
// 1 to 3 of every kind the round's waves can bring (never the flag zombie), and one bungee on a panel
// of its own when bungees come. They stand idle (made for show: no hurt box, attack or movement), are
// not counted and belong to no lane or wave; delete_prepare_show_zombies frees them all.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "game/core/character_kinds.h"
#include "game/core/random_source.h"

namespace lk::game {

class Zombie000Base;
class ZombieManager;

class ZombieShowInStart : public Node2D {
  public:
    // Where the preview's zombies stand, in the battle's coordinates: the street right of the lawn.
    static constexpr Vector2 kShowZombiePanelPosition{770.0, 130.0};
    static constexpr Vector2 kShowZombiePanelSize{130.0, 400.0};
    static constexpr Vector2 kShowZombiePanel2Position{690.0, 40.0};
    static constexpr Vector2 kShowZombiePanel2Size{50.0, 60.0};
    static constexpr std::pair<int, int> default_show_zombie_num_range{1, 3};
    // The panels' draw order: above the street (the background draws at 0), as a lane's zombie row
    // is, so the parts a zombie draws behind its body (negative z) are not lost under the street.
    static constexpr int kShowZombieZ = 30;

    ZombieShowInStart(ZombieManager& zombie_manager, RandomSource& random = RandomSource::global());

    std::map<ZombieType, std::pair<int, int>> special_show_zombie_num_range = {
        {ZombieType::Z002Flag, {0, 0}}};

    void create_prepare_show_zombies();
    void delete_prepare_show_zombies();
    // A standing zombie of the kind inside the panel; null (reported) when the kind has no scene.
    Zombie000Base* create_show_zombie(ZombieType zombie_type, Node2D& panel, Vector2 panel_size);

    const std::vector<WeakRef<Zombie000Base>>& show_zombies_array() const { return show_zombies_array_; }
    Node2D& show_zombie_panel() const { return *show_zombie_panel_; }
    Node2D& show_zombie_panel_2() const { return *show_zombie_panel_2_; }

  private:
    ZombieManager& zombie_manager_;
    RandomSource* random_;
    Node2D* show_zombie_panel_;
    Node2D* show_zombie_panel_2_;
    std::vector<WeakRef<Zombie000Base>> show_zombies_array_;
};

}  // namespace lk::game
