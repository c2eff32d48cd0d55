#pragma once
// Zombie022Ladder: the ladder zombie, the ordinary zombie's body carrying a ladder (its armour 2, of
// iron) and biting with the ladder bite (AttackComponentZombieLadder). Its first bite on a plant that
// takes a ladder (a pumpkin, or a wall) places the ladder instead (start_ladder): "ladder_zombie", no
// biting while the "place_ladder" clip plays, whose ladder_once at the moment the ladder touches leans it
// on the cell (be_ladder) and takes the whole armour 2 without sound or falling parts, so it walks on
// without it; the zombies behind climb over that cell. When the plant died or its cell got a ladder
// from another zombie meanwhile, placing fails (is_fail_ladder): it keeps its ladder and from then on
// bites like a plain zombie. A ladder shot or pulled off (armour 2 destroyed) is dropped: it may place
// none any more and stops for kDropSeconds of battle time.
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class AttackComponentZombieLadder;
class LawnPlant;

class Zombie022Ladder : public Zombie001Norm {
  public:
    static constexpr std::string_view kPlaceLadder = "place_ladder";
    static constexpr std::string_view kLadderPart = "Body/BodyCorrect/Zombie_ladder";
    static constexpr double kDropSeconds = 0.2;

    Zombie022Ladder();

    bool is_place_ladder = false;  // animation states
    bool is_drop_ladder = false;
    bool is_fail_ladder = false;
    // The plant the ladder goes on, while it is placed.
    LawnPlant* plant_ladder() const;

    AttackComponentZombieLadder* ladder_bite() const;

    void ready_norm_signal_connect() override;
    void start_ladder(LawnPlant* plant);
    void ladder_once();
    void drop_ladder();

  protected:
    std::string walk_clip() const override {
        return is_place_ladder ? std::string(kPlaceLadder) : Zombie001Norm::walk_clip();
    }
    std::string eat_clip() const override {
        return is_place_ladder ? std::string(kPlaceLadder) : Zombie001Norm::eat_clip();
    }
    void on_clip_finished(std::string_view name) override;

  private:
    Task hold_after_drop();

    WeakRef<Node> plant_ladder_node_;
    LawnPlant* plant_ladder_ = nullptr;  // read only while plant_ladder_node_ lives
};

}  // namespace lk::game
