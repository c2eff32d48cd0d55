/*
 * Shows a plant's need by switching the visibility of a frame and four icons built once in the
 * constructor. The need kept from the last call tells which icon to hide before the new one
 * appears.
 */
#include "game/character/components/garden_speeh_bubble.h"

#include "game/core/scene_registry.h"

namespace lk::game {

namespace {
// The order matters: icon() uses the need's number less one as the index. Each name serves as both
// node name and picture file name.
constexpr std::string_view kIcons[] = {"Waterdrop", "ZenNeedIcons", "ZenNeedIcons2", "ZenNeedIcons3"};
}  // namespace

GardenSpeehBubble::GardenSpeehBubble() : Node2D("GardenSpeehBubble") {
    set_position(kAt);
    set_z_index(20);
    frame_ = make_child<Sprite2D>("Plantspeechbubble");
    frame_->set_texture("assets/image/garden/Plantspeechbubble.svg");
    for (size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = frame_->make_child<Sprite2D>(std::string(kIcons[i]));
        icons_[i]->set_texture("assets/image/garden/" + std::string(kIcons[i]) + ".svg");
        icons_[i]->set_position({0.0, -4.0});
    }
}

void GardenSpeehBubble::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::GARDEN_SPEECH_BUBBLE.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<GardenSpeehBubble>(); });
}

Sprite2D* GardenSpeehBubble::icon(E_NeedItem need) const {
    return need == E_NeedItem::Null ? nullptr : icons_[size_t(need) - 1];
}

void GardenSpeehBubble::_enter_tree() {
    frame_->set_visible(false);
    for (Sprite2D* each : icons_)
        each->set_visible(false);
}

void GardenSpeehBubble::change_plant_need_item(E_NeedItem need) {
    if (Sprite2D* shown = icon(curr_plant_need_item_))
        shown->set_visible(false);
    curr_plant_need_item_ = need;
    Sprite2D* wanted = icon(need);
    frame_->set_visible(wanted != nullptr);
    if (!wanted)
        return;
    wanted->set_visible(true);
    const auto* carrier = dynamic_cast<const Node2D*>(parent());
    const Vector2 carried = carrier ? carrier->global_scale() : Vector2{1.0, 1.0};
    // Undoes the carrier's scale: at {-0.5, 0.5} the bubble gets {-2, 2}, so it is neither shrunk
    // nor mirrored. An axis of zero has no inverse and keeps 1.
    set_scale({carried.x != 0.0 ? 1.0 / carried.x : 1.0, carried.y != 0.0 ? 1.0 / carried.y : 1.0});
}

}  // namespace lk::game
