/*
 * Builds a card's children and keeps what they show in step with the stored values. Cost and cool
 * time can be set before or after the build: the setters store the value and update the child if
 * it exists, and build_card_scene calls them again for the new children. Kind and imitater flag
 * must be set before the build, which draws the picture from them. base_set_up runs later, from
 * Card's _ready, and picks a plant card's final background.
 */
#include "game/ui/all_cards/card_base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/canvas_material.h"
#include "engine/render/drawn_bounds.h"
#include "engine/render/sprite_2d.h"
#include "game/character/character_kind_data.h"
#include "game/character/character_rig.h"
#include "game/core/global.h"

namespace lk::game {

namespace {
// The drawing is a lawn character (about 80 px tall) shrunk into the card's window.
constexpr double kPictureScale = 0.45;
// The ground point in card coordinates: the middle of the 50 px width, and 5 px above the face's
// lower edge at 49.
constexpr Vector2 kPicturePos{25.0, 44.0};
constexpr std::string_view kPlantStandIn = "assets/image/card/card_picture_plant.svg";
constexpr std::string_view kZombieStandIn = "assets/image/card/card_picture_zombie.svg";
// Scaled by 0.45 this is 18 px above the ground point, at (25, 26) on the card.
constexpr Vector2 kStandInAt{0.0, -40.0};
constexpr std::string_view kBoard = "assets/image/card/card_board.svg";
}  // namespace

void CardBase::set_cool_time(double seconds) {
    cool_time_ = seconds;
    if (mask_)
        mask_->set_max(seconds);
}

void CardBase::set_sun_cost(int cost) {
    sun_cost_ = cost;
    if (cost_)
        cost_->set_text(std::to_string(cost));
}

// Attributes absent from the map keep their present values. The map holds doubles: the id is
// truncated, while the cost is rounded, so 99.99 becomes 100.
void CardBase::init_card(const CardInitPara& para) {
    if (auto it = para.find(E_CInitAttr::CardId); it != para.end())
        card_id = int(it->second);
    if (auto it = para.find(E_CInitAttr::CoolTime); it != para.end())
        set_cool_time(it->second);
    if (auto it = para.find(E_CInitAttr::SunCost); it != para.end())
        set_sun_cost(int(std::lround(it->second)));
}

std::string_view CardBase::background_of(E_CardBg bg) {
    switch (bg) {
        case E_CardBg::CB02Purple:
            return "assets/image/card/card_bg_purple.svg";
        case E_CardBg::CB03Gray:
            return "assets/image/card/card_bg_gray.svg";
        case E_CardBg::CB04Blue:
            return "assets/image/card/card_bg_blue.svg";
        // Leaves the switch for the shared return, which also serves a value outside the enum.
        case E_CardBg::CB01Norm:
            break;
    }
    return "assets/image/card/card_bg_norm.svg";
}

std::unique_ptr<Node2D> CardBase::make_character_static() const {
    const CharacterKindData& kinds = CharacterKindData::shipped();
    const bool plant = card_plant_type_ != PlantType::Null;
    const CharacterKindEntry& entry = plant ? kinds.plant(card_plant_type_) : kinds.zombie(card_zombie_type_);
    std::unique_ptr<Node2D> picture =
        make_picture(entry.rig.empty() ? nullptr : &CharacterRig::rig_of(entry.rig), plant);
    if (is_imitater_)
        tint_as_imitater(*picture);
    return picture;
}

// Two nested nodes split the work: the outer one holds the ground point, the inner "Picture"
// carries the scale, so fitting can change the drawing without moving the ground point.
std::unique_ptr<Node2D> CardBase::make_picture(const CharacterRig* rig, bool plant) {
    auto picture = std::make_unique<Node2D>("CharacterStatic");
    picture->set_position(kPicturePos);
    Node2D* drawing = picture->make_child<Node2D>("Picture");
    drawing->set_scale({kPictureScale, kPictureScale});
    if (rig && !rig->parts().empty()) {
        // The rig's parts hang from the body joints every character has.
        drawing->make_child<Node2D>("Body")->make_child<Node2D>("BodyCorrect");
        rig->build(drawing);
        fit_into_face(*drawing);
    } else {
        // A kind not yet drawn shows its side's plain picture, standing where a rig's feet would.
        auto* stand_in = drawing->make_child<Sprite2D>("StandIn");
        stand_in->set_texture(plant ? kPlantStandIn : kZombieStandIn);
        stand_in->set_position(kStandInAt);
    }
    return picture;
}

void CardBase::fit_into_face(Node2D& drawing) {
    const std::optional<Rect2> drawn = drawn_bounds(drawing);
    // Both in the picture's frame, whose origin is the ground point.
    const Rect2 face{kFace.position - kPicturePos, kFace.size};
    const Rect2 window{kPictureWindow.position - kPicturePos, kPictureWindow.size};
    // A rig that draws nothing has no bounds to fit and keeps the card's scale.
    if (!drawn || face.encloses({drawn->position * kPictureScale, drawn->size * kPictureScale}))
        return;
    double scale = kPictureScale;
    if (drawn->size.x > 0.0)
        scale = std::min(scale, window.size.x / drawn->size.x);
    // Both values are negative here, so the quotient is a positive scale. A drawing that does not
    // rise above the ground line skips this limit.
    if (drawn->position.y < 0.0)
        scale = std::min(scale, window.position.y / drawn->position.y);
    if (drawn->end().y > 0.0)
        scale = std::min(scale, window.end().y / drawn->end().y);
    drawing.set_scale({scale, scale});
    // Only x moves; y stays 0 so that the feet remain on the shared ground line.
    drawing.set_position({window.center().x - drawn->center().x * scale, 0.0});
}

// The material sits on the root alone and every canvas item below is told to use its parent's, so
// the look passes down level by level. The walk also descends through nodes that are not canvas
// items.
void CardBase::tint_as_imitater(Node2D& picture) {
    picture.set_material(CanvasMaterial::make_imitation());
    struct Walk {
        static void below(Node& node) {
            for (Node* child : node.children()) {
                if (auto* item = dynamic_cast<CanvasItem*>(child))
                    item->set_use_parent_material(true);
                below(*child);
            }
        }
    };
    Walk::below(picture);
}

Label* CardBase::add_cost_label(Control& background) {
    auto* cost = background.make_child<Label>("Cost");
    // Spans x 7 to 43, leaving 7 px on both sides, and starts at y 52, below the face's end at 49.
    cost->set_rect({{7.0, 52.0}, {36.0, 13.0}});
    cost->set_font_size(11);
    cost->set_font_color({0.17f, 0.13f, 0.09f, 1.0f});
    cost->set_horizontal_alignment(HorizontalAlignment::Center);
    cost->set_vertical_alignment(VerticalAlignment::Center);
    cost->set_mouse_filter(MouseFilter::Ignore);
    return cost;
}

// Each call adds a whole new set of children and points the members at it, so a card is to be
// built once.
void CardBase::build_card_scene() {
    set_size(kSize);
    // The card's button takes its clicks; the card itself lets the pointer through, so a card lying on
    // the lawn (a rain card while the hand holds it) hides no cell under it.
    set_mouse_filter(MouseFilter::Ignore);
    card_bg_ = make_child<TextureRect>("CardBg");
    card_bg_->set_size(kSize);
    card_bg_->set_mouse_filter(MouseFilter::Ignore);
    character_static_ = card_bg_->add_child(make_character_static());
    cost_ = add_cost_label(*card_bg_);
    mask_ = make_child<TextureProgressBar>("Mask");
    mask_->set_size(kSize);
    mask_->set_fill_mode(TextureProgressBar::FillMode::TopToBottom);
    mask_->set_texture(TextureProgressBar::Layer::Under, "assets/image/card/card_mask_under.svg");
    mask_->set_texture(TextureProgressBar::Layer::Progress, "assets/image/card/card_mask.svg");
    mask_->set_mouse_filter(MouseFilter::Ignore);
    // Hidden until card_cool or card_not_can_click shows it.
    mask_->set_visible(false);
    shortcut_ = make_child<Label>("ShortCut");
    shortcut_->set_rect({{36.0, 2.0}, {12.0, 14.0}});
    shortcut_->set_font_size(11);
    shortcut_->set_outline_size(2);
    shortcut_->set_outline_color({0.17f, 0.13f, 0.09f, 1.0f});
    shortcut_->set_mouse_filter(MouseFilter::Ignore);
    shortcut_->set_visible(false);
    board_ = make_child<TextureRect>("board");
    board_->set_texture(kBoard);
    board_->set_expand(true);
    // Reaches 3 px past the card on each side, 56 by 76 in all, so the frame surrounds it.
    board_->set_rect({{-3.0, -3.0}, {kSize.x + 6.0, kSize.y + 6.0}});
    board_->set_mouse_filter(MouseFilter::Ignore);
    board_->set_visible(false);
    button_ = make_child<Button>("Button");
    button_->set_flat(true);
    button_->set_size(kSize);
    // Writes the stored values into the mask and label just made; values not set before are the
    // defaults, 7.5 seconds and cost 100.
    set_cool_time(cool_time_);
    set_sun_cost(sun_cost_);
    card_bg_->set_texture(background_of(curr_card_gb));
}

void CardBase::base_set_up() {
    if (card_plant_type_ == PlantType::Null)
        return;
    // Without a Global the flag keeps the value it had.
    if (const Global* global = Global::singleton())
        is_purple_card = global->character_registry().get_plant_condition(card_plant_type_).is_purple_card;
    // Grey takes precedence over purple, but is_purple_card stays set, so an imitater of an
    // upgrade plant still has to pass the lawn check.
    if (is_imitater_)
        curr_card_gb = E_CardBg::CB03Gray;
    else if (is_purple_card)
        curr_card_gb = E_CardBg::CB02Purple;
    if (card_bg_)
        card_bg_->set_texture(background_of(curr_card_gb));
}

}  // namespace lk::game
