/*
 * Assembles the pool's pictures, its rain drops and its water area, then dresses them for the
 * level. The constructor fixes the size and leaves the sprites without textures; init_pool picks
 * day or night pictures and turns the drops on or off.
 */
#include "game/main_game_item/scenery/pool.h"

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"

namespace lk::game {

namespace {

// Our pictures are SVG files under the names the pool pictures are known by.
std::string picture(std::string_view file) {
    // Only the extension changes: "pool.jpg" becomes "pool.svg" in the background folder.
    std::filesystem::path svg(file);
    svg.replace_extension(".svg");
    return std::string(ConstLevelData::kBackgroundFolder) + "/" + svg.string();
}

}  // namespace

Pool::Pool(Vector2 size) : Node2D("Pool") {
    pool_base_ = make_child<Sprite2D>("PoolBase");
    pool_base_->set_centered(false);
    pool_ = make_child<Sprite2D>("Pool");
    pool_->set_centered(false);
    pool_drop_ = pool_->make_child<PoolDrop>(size);
    pool_drop_->hide();
    auto* water = make_child<Area2D>("PoolArea");
    // The area is there to be found on the pool layer and detects nothing itself, hence the empty
    // mask and no monitoring.
    water->set_collision_layer(collision_layers::kPoolArea);
    water->set_collision_mask(0);
    water->set_monitoring(false);
    // Lets whoever meets the area get from it to this pool.
    water->set_owner_object(this);
    water->make_child<CollisionShape2D>(Shape2D::rectangle(size))->set_position(size / 2.0);
}

void Pool::init_pool(const ResourceLevelData& level) {
    using Bg = ConstLevelData::GameBg;
    // Checked before anything is changed, so a refused level keeps the earlier pictures and drops.
    if (level.game_BG != Bg::Pool && level.game_BG != Bg::Fog) {
        print_error("pool: background " + std::to_string(int(level.game_BG)) + " has no pool; left as it is");
        return;
    }
    const bool night = level.game_BG == Bg::Fog;
    pool_base_->set_texture(picture(night ? "pool_base_night.jpg" : "pool_base.jpg"));
    pool_->set_texture(picture(night ? "pool_night.jpg" : "pool.jpg"));
    if (level.is_rain) {
        pool_drop_->set_drop_color(night ? kDropColorNight : kDropColorDay);
        pool_drop_->show();
    } else {
        // Needed when an earlier call for a rainy level left the drops showing.
        pool_drop_->hide();
    }
}

}  // namespace lk::game
