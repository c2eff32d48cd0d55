#pragma once
// Pool: the water of the pool backgrounds, a child of the Background sprite. Its node is named "Pool"
// (the pool cleaner knows the pool's areas by that owner name; swimming knows them by their owner being
// a Pool; its area "PoolArea" covers the water on the pool layer). init_pool dresses it for the level: the
// day pictures on the pool background, the night ones on the fog background, and the rain drops on the water
// when the level rains, light by day and deep blue by night.
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "game/battle_seams/pool_water.h"
#include "game/main_game_item/scenery/pool_drop.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

class Pool : public Node2D, public PoolWater {
  public:
    static constexpr Color kDropColorDay{0.0f, 0.914f, 0.941f, 1.0f};
    static constexpr Color kDropColorNight{0.0f, 0.502f, 0.773f, 1.0f};

    // The water covers `size` from the node's position.
    explicit Pool(Vector2 size);

    void init_pool(const ResourceLevelData& level);

    Sprite2D& pool_base() const { return *pool_base_; }
    Sprite2D& pool() const { return *pool_; }
    PoolDrop& pool_drop() const { return *pool_drop_; }

  private:
    Sprite2D* pool_base_;
    Sprite2D* pool_;
    PoolDrop* pool_drop_;
};

}  // namespace lk::game
