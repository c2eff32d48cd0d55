#pragma once
// Coin: a coin dropped on the battle field, the profile's money. Its dropper puts it where it appears,
// gives it the money counter's target (setup: where the counter's coin target stands in the coin's own
// canvas, CoinBankLabel::coin_target_for) and launches it: a hop of `duration` seconds by the given
// offset along a parabola rising `peak_height` above the straight line at its middle. At the end it
// spins ("ALL_ANIMS" on "AnimLib") and collects itself when the setting auto_collect_coin is on.
//
// It lies coin_exist_time seconds of game time, then fades out over 1 s and frees itself. A click on it
// ("Button"), also in mid-hop or while it fades, collects it: "coin" plays, it flies in 0.5 s to its
// target, adds coin_value to the profile's coins, then fades and halves its size in 0.5 s and frees
// itself. A gold magnet collects it the same way, silently, flying to the magnet. A coin is collected
// once; one being collected never ends by its lifetime. In a hammer level the pointer shows over it.
//
// register_scenes builds the silver, gold and diamond coins of SceneRegistry (kSilverValue, kGoldValue,
// kDiamondValue).
#include "engine/anim/animation_player.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/tween/tween.h"

namespace lk::game {

class Coin : public Node2D {
  public:
    static constexpr int kSilverValue = 10;
    static constexpr int kGoldValue = 50;
    static constexpr int kDiamondValue = 1000;
    static constexpr double kFadeTime = 1.0;
    static constexpr double kFlyTime = 0.5;
    static constexpr double kGoneTime = 0.5;
    static constexpr double kClickSize = 44.0;
    static constexpr double kSpinTime = 0.8;
    // Over the lanes' plants and zombies, as suns are.
    static constexpr int kZIndex = 1000;

    Coin() : Node2D("Coin") { set_z_index(kZIndex); }

    int coin_value = kGoldValue;
    double coin_exist_time = 10.0;
    Vector2 coin_target_position{};
    double duration = 1.0;
    double peak_height = 70.0;
    bool is_get() const { return is_get_; }
    bool is_anim() const { return is_anim_; }
    // True plays the spin; false rewinds it and stops.
    void set_is_anim(bool anim);
    bool is_hopping() const { return tween_ && tween_->is_valid(); }

    void setup(Vector2 coin_target_pos) { coin_target_position = coin_target_pos; }
    void launch(Vector2 relative_target);
    void _on_button_pressed();
    void be_attract_gold_magnet(Vector2 target_global_pos);

    void _ready() override;

    static void register_scenes(SceneLibrary& library);

  private:
    Task lie_and_fade();
    Task fly_and_add(Vector2 target);
    void collect(Vector2 target);
    void hop_to(double t, Vector2 start, Vector2 end);

    bool is_get_ = false;
    bool is_anim_ = false;
    Ref<Tween> tween_;
    Ref<Tween> fade_;
};

}  // namespace lk::game
