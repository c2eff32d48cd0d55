#pragma once
// CoinBankLabel: the money counter. It shows the profile's coins as "$" and the number with commas
// between groups of three digits, whenever they change (and once on entering the tree); with auto_hide
// it hides again kAutoHideTime seconds after the last change. Collected coins fly to its
// "Marker2DCoinTarget"; coin_target_for gives that point in the canvas of whatever holds the coins (the
// counter lies on an interface layer, the coins in the world under the camera).
#include "engine/render/canvas_item.h"
#include "engine/render/node_2d.h"
#include "engine/time/timer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/battle_seams/coin_counter.h"

namespace lk::game {

class CoinBankLabel : public Control, public CoinCounter {
  public:
    static constexpr Vector2 kSize{160.0, 44.0};
    static constexpr double kAutoHideTime = 3.0;

    CoinBankLabel();

    bool auto_hide = true;
    Node2D* marker_2d_coin_target() const { return marker_2d_coin_target_; }
    // The coin target where an item of `canvas` must stand to be drawn on it.
    Vector2 coin_target_for(const CanvasItem& canvas) const override;
    std::string text() const { return label_->text(); }

    void update_label() override;

    void _ready() override;

  private:
    Label* label_;
    Timer* timer_auto_hide_;
    Node2D* marker_2d_coin_target_;
};

}  // namespace lk::game
