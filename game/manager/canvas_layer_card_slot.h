#pragma once
// CanvasLayerCardSlot: the drawing layer of the seed banks' area (CardSlotRoot). While the cards are
// chosen and the battle prepares, the banks are drawn in front of the lawn (layer kFront); in the main
// game behind the world (kBehind), so plants, zombies and projectiles pass over the bank, yet in front
// of the lawn's ground, which lies in the background's own layer further below. With the setting
// card_slot_top_mouse_focus on, the pointer over the banks' area brings the layer to the front during
// the main game and leaving it sends it back; switching the setting off sends it back at once.
//
// The pointer is followed once a frame (the banks move and the camera pans under a resting pointer);
// the area is kCardSlotArea in screen coordinates. The progress comes from "main_game_progress_update".
#include "engine/core/rect2.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class CanvasLayerCardSlot : public CanvasLayer {
  public:
    static constexpr int kFront = 10;
    static constexpr int kBehind = -1;
    // Where the banks stand on screen when they are in.
    static constexpr Rect2 kCardSlotArea{{0.0, 0.0}, {560.0, 90.0}};

    CanvasLayerCardSlot();

    Node2D* card_slot_root() const { return card_slot_root_; }

    void _ready() override;
    void _process(double delta) override;

  private:
    void on_progress(int progress);
    void on_focus_setting_changed();
    bool focus_follows_mouse() const;

    Node2D* card_slot_root_;
    bool is_main_game_ = false;
    bool is_mouse_in_ = false;
};

}  // namespace lk::game
