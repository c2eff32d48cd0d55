#pragma once
// MainGameHome: the house at the left of the lawn. Its area "Area2DHome" meets the hurt boxes of the
// zombies that reach the house: a living one loses the battle ("zombie_go_home" with the zombie), a dead
// one (still falling) is finished off with 9999 instead. Each background has its door overlay under
// Door/DoorDown and its door mask under Door/DoorMask (the cellar and the stair share one overlay);
// init_home shows those of the level's background. disable_home switches the area off for levels whose
// zombies may not enter the house.
#include <array>
#include <string_view>

#include "engine/core/rect2.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "game/consts/const_level_data.h"

namespace lk::game {

class MainGameHome : public Node2D {
  public:
    static constexpr std::array<std::string_view, 9> kDoorOverlays = {
        "Background1GameoverInteriorOverlay",  "Background2GameoverInteriorOverlay",
        "Background3GameoverInteriorOverlay",  "Background4GameoverInteriorOverlay",
        "Background4GameoverInteriorOverlay2", "Background4GameoverInteriorOverlay3",
        "Background4GameoverInteriorOverlay3", "Background4GameoverInteriorOverlay4",
        "Background4GameoverInteriorOverlay6"};
    static constexpr std::array<std::string_view, 9> kDoorMasks = {
        "Background1GameoverMask",  "Background2GameoverMask",  "Background3GameoverMask",
        "Background4GameoverMask",  "Background5GameoverMask",  "Background5GameoverMask2",
        "Background5GameoverMask3", "Background5GameoverMask4", "Background5GameoverMask5"};
    // Where the door of every background picture is, in global coordinates.
    static constexpr Rect2 kDoor{-250.0, 300.0, 90.0, 150.0};
    // Door masks are drawn over the zombies walking in.
    static constexpr int kDoorMaskZ = 90;

    // The house area covers `area` (global).
    explicit MainGameHome(const Rect2& area);

    void init_home(ConstLevelData::GameBg game_BG);
    void disable_home();

    Area2D& home_area() const { return *home_area_; }
    Node2D& door_down() const { return *door_down_; }
    Node2D& door_mask() const { return *door_mask_; }

  private:
    void _on_area_2d_home_area_entered(Area2D* area);

    Area2D* home_area_;
    Node2D* door_down_;
    Node2D* door_mask_;
};

}  // namespace lk::game
