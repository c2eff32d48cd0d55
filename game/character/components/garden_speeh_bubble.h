#pragma once
// GardenSpeehBubble: the bubble over a garden plant that shows the one need on show: the frame
// ("Plantspeechbubble") with the need's icon, or nothing for E_NeedItem::Null. It keeps its own size
// whatever the scale of the plant that carries it. Game thread, in its plant's scene.
#include <array>

#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "game/resources/save_game/garden_save_data.h"

namespace lk::game {

class GardenSpeehBubble : public Node2D {
  public:
    static constexpr Vector2 kAt{28.0, -88.0};  // above the plant's head, to its right

    GardenSpeehBubble();
    static void register_scene(SceneLibrary& library);

    E_NeedItem curr_plant_need_item() const { return curr_plant_need_item_; }
    // The icon of the need (null for Null).
    Sprite2D* icon(E_NeedItem need) const;
    Sprite2D& frame() const { return *frame_; }

    void change_plant_need_item(E_NeedItem need);

    void _enter_tree() override;

  private:
    E_NeedItem curr_plant_need_item_ = E_NeedItem::Null;
    Sprite2D* frame_;
    std::array<Sprite2D*, 4> icons_{};  // WateringCan .. Phonograph
};

}  // namespace lk::game
