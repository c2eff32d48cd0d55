#pragma once
// BattleRoot: what characters, projectiles and items ask of the battle root itself (its progress, its
// level, its camera, the few battle-wide values they read). MainGameManager implements it; they reach it
// as BattleContext's main_game and never name the root's own class.
#include "engine/core/math.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class CardPictures;
class ResourceLevelData;

// The battle's progress (E_MainGameProgress), published with every assignment as
// "main_game_progress_update".
enum class E_MainGameProgress {
    NONE = 0,
    BAN_PHASE = 1,  // never set
    CHOOSE_CARD = 2,
    PREPARE = 3,
    MAIN_GAME = 4,
    GAME_OVER = 5,
    RE_CHOOSE_CARD = 6,
};

class BattleRoot {
  public:
    virtual E_MainGameProgress main_game_progress() const = 0;
    // The level being played, or null.
    virtual const ResourceLevelData* level_data() const = 0;
    // The camera's global position (the origin without a camera).
    virtual Vector2 camera_global_position() const = 0;
    // Where collected suns fly to on the interface layer (the seed bank's marker), or null.
    virtual Node2D* sun_target() const = 0;
    // The chance that a yeti runs off, set by the coin bank; -1 while it is not set.
    virtual double yeti_run_probability() const = 0;
    // The blover's gust: the fog over the lawn, if any, blows away.
    virtual void blow_away_fog() = 0;
    // The pictures of the cards, or null for a battle built without them.
    virtual const CardPictures* card_pictures() const = 0;

  protected:
    ~BattleRoot() = default;
};

}  // namespace lk::game
