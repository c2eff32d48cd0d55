/*
 * Carries a seed-bank card from the click that picks it up to the cell where it is used.
 * click_card stores the card and builds the ghost and the transparent shadows, mouse_enter places
 * the shadows and decides whether the cell accepts the card, and click_cell acts on that decision.
 * A shadow's alpha doubles as state: above zero in a column row means that row takes part in the
 * click. _clear_curr_data undoes all of click_card and also runs first when a new card replaces a
 * held one.
 */
#include "game/manager/hand/hm_character.h"

#include "game/core/character_registry.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"
#include "game/main_game_item/scenery/main_game_slope.h"
#include "game/manager/hand_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game {

namespace {

void set_alpha(Node2D& node, double alpha) {
    Color color = node.modulate();
    color.a = float(alpha);
    node.set_modulate(color);
}

void publish(const EventKey<Node*>& event, Node& card) {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(event, &card);
}

}  // namespace

HM_Character::HM_Character(HandManager& hand_manager) : Node("HM_Character"), hand_manager_(hand_manager) {}

// Has to run before click_card, which builds the column shadows only if is_mode_column_ is already
// set.
void HM_Character::init_hm_character() {
    const ResourceLevelData* level = hand_manager_.game_para();
    is_mode_column_ = level && level->is_mode_column;
}

const PlantCellGrid* HM_Character::grid() const {
    const PlantCellManager* lawn = hand_manager_.plant_cell_manager();
    return lawn ? &lawn->all_plant_cells() : nullptr;
}

void HM_Character::click_card(HeldCard& card) {
    // Clearing first sends the clear event for the old card before the hand event for the new one,
    // and removes the old ghost and shadows.
    if (curr_card())
        _clear_curr_data();
    // The weak node reference guards the plain interface pointer: curr_card returns card_ptr_ only
    // while the node lives. Both are set before the event goes out, so a handler already sees the
    // new card, and before make_shadow, which copies from it.
    card_ = &card.card_node();
    card_ptr_ = &card;
    publish(events::kHmCharacterHandCard, card.card_node());
    if (const Global* global = Global::singleton()) {
        // PlantType::Null marks a zombie card. Its plant_condition_ stays null, and the lane type
        // is looked up instead.
        if (card.card_plant_type() != PlantType::Null)
            plant_condition_ = &global->character_registry().get_plant_condition(card.card_plant_type());
        else
            zombie_row_type_ =
                global->character_registry().get_zombie_info(card.card_zombie_type()).zombie_row_type;
    }

    Node2D& layer = hand_manager_.temporary_character();
    std::unique_ptr<Node2D> picture = card.copy_character_static();
    if (!picture)
        picture = std::make_unique<Node2D>();
    picture->set_name("CharacteStatic");
    if (auto* drawing = picture->child_count() > 0 ? dynamic_cast<Node2D*>(picture->child(0)) : nullptr)
        drawing->set_scale({1.0, 1.0});
    picture->set_z_index(1);
    Node2D* ghost = layer.add_child(std::move(picture));
    ghost->set_global_position(hand_manager_.mouse_position());
    ghost_ = ghost;
    shadow_ = make_shadow("CharacteStaticShadow");
    if (is_mode_column_) {
        // The index in column_shadows_ is the row. The pointed row gets an entry too, though it
        // stays transparent, so that the indexes match.
        for (int r = 0; r < column_row_count(); ++r)
            column_shadows_.push_back(make_shadow("CharacteStaticShadowColum"));
    }
    if (plant_condition_ && plant_condition_->is_purple_card && grid()) {
        for (LawnPlant* plant :
             PlantConditionRules::get_all_preplant_purple(*grid(), card.card_plant_type())) {
            plant->preplant_purple_body_light_and_dark();
            curr_all_preplant_purple_.emplace_back(&plant->plant_node());
        }
    }
}

Node2D* HM_Character::make_shadow(std::string name) const {
    std::unique_ptr<Node2D> copy;
    if (HeldCard* card = curr_card()) {
        if (std::unique_ptr<Node2D> picture = card->copy_character_static();
            picture && picture->child_count() > 0) {
            std::unique_ptr<Node> first = picture->remove_child(picture->child(0));
            // Ownership is released only after the cast has succeeded; a child of another type is
            // freed with first, and the empty Node2D below takes its place. Callers therefore get
            // a node even for a card without a picture.
            if (dynamic_cast<Node2D*>(first.get()))
                copy.reset(static_cast<Node2D*>(first.release()));
        }
    }
    if (!copy)
        copy = std::make_unique<Node2D>();
    copy->set_name(std::move(name));
    copy->set_scale({1.0, 1.0});
    set_alpha(*copy, 0.0);
    return hand_manager_.temporary_character().add_child(std::move(copy));
}

int HM_Character::column_row_count() const {
    const HeldCard* card = curr_card();
    if (card && card->card_plant_type() == PlantType::Null) {
        const ZombieLanes* lanes = hand_manager_.zombie_lanes();
        return lanes ? lanes->zombie_lane_count() : 0;
    }
    const PlantCellGrid* cells = grid();
    return cells ? int(cells->size()) : 0;
}

void HM_Character::character_process() {
    Node2D* ghost = ghost_.get();
    if (!ghost)
        return;
    // The idle value -9999 lies below the limit -9998, so a target x of 300 means the cursor holds
    // the card. The pointer's ghost is then parked far off screen instead of being shown twice.
    const bool cursor_holds = keyboard_ghost_target.x > -9998.0;
    ghost->set_global_position(cursor_holds ? Vector2{-10000.0, -10000.0} : hand_manager_.mouse_position());
}

bool HM_Character::update_cell_shadow(const PlantCell& cell, Node2D& shadow) const {
    const HeldCard* card = curr_card();
    if (!card)
        return false;
    return card->card_plant_type() == PlantType::Null ? update_zombie_shadow(cell, shadow)
                                                      : update_plant_shadow(cell, shadow);
}

// A refusal hides the shadow and returns false, which for the pointed cell blocks the click and
// for a column row leaves it out.
bool HM_Character::update_plant_shadow(const PlantCell& cell, Node2D& shadow) const {
    const PlantCellGrid* cells = grid();
    if (!cells || !plant_condition_ ||
        !PlantConditionRules::judge_is_can_plant(*cells, cell, curr_card()->card_plant_type())) {
        set_alpha(shadow, 0.0);
        return false;
    }
    shadow.set_global_position(
        cell.get_new_plant_static_shadow_global_position(plant_condition_->place_plant_in_cell));
    set_alpha(shadow, kShadowAlpha);
    return true;
}

bool HM_Character::update_zombie_shadow(const PlantCell& cell, Node2D& shadow) const {
    const ZombieType kind = curr_card()->card_zombie_type();
    if (!cell.can_common_zombie() && !CharacterRegistry::zombie_has_rule(kind, ZombieRule::PlacedOnAnyCell))
        return false;
    const ZombieLanes* lanes = hand_manager_.zombie_lanes();
    const int lane = cell.row_col[0];
    // A kind marked Both passes on any lane, while a Pool kind is refused on a Land lane. The
    // range check comes first, so lane_row_type is asked only about lanes that exist.
    if (!lanes || lane < 0 || lane >= lanes->zombie_lane_count() ||
        (zombie_row_type_ != ZombieRowType::Both && zombie_row_type_ != lanes->lane_row_type(lane))) {
        set_alpha(shadow, 0.0);
        return false;
    }
    shadow.set_global_position(zombie_position(cell, *lanes));
    set_alpha(shadow, kShadowAlpha);
    return true;
}

Vector2 HM_Character::zombie_position(const PlantCell& cell, const ZombieLanes& lanes) const {
    // With a cell at x 100 and 80 wide the zombie stands at x 140, and the roof's height is taken
    // at that same x.
    const double x = cell.global_position().x + cell.size().x / 2.0;
    double y = lanes.lane_spawn_global_position(cell.row_col[0]).y;
    const MainGameManager* root = hand_manager_.main_game();
    if (const MainGameSlope* roof = root ? root->main_game_slope() : nullptr)
        y += roof->get_all_slope_y(x);
    return {x, y};
}

void HM_Character::mouse_enter(PlantCell* cell) {
    Node2D* shadow = shadow_.get();
    if (!cell || !shadow)
        return;
    is_shadow_in_cell_ = update_cell_shadow(*cell, *shadow);
    const PlantCellGrid* cells = grid();
    if (!is_shadow_in_cell_ || !is_mode_column_ || !cells)
        return;
    const int column = cell->row_col[1];
    for (size_t r = 0; r < column_shadows_.size() && r < cells->size(); ++r) {
        // The pointed row already has shadow_. Leaving its column shadow transparent makes
        // click_cell pass it over, so the cell is not used twice. Rows too short for this column
        // are skipped as well.
        if (int(r) == cell->row_col[0] || column >= int((*cells)[r].size()))
            continue;
        update_cell_shadow(*(*cells)[r][size_t(column)], *column_shadows_[r]);
    }
}

void HM_Character::mouse_exit(PlantCell*) {
    if (Node2D* shadow = shadow_.get())
        set_alpha(*shadow, 0.0);
    for (Node2D* row_shadow : column_shadows_)
        set_alpha(*row_shadow, 0.0);
}

bool HM_Character::use_card_on(PlantCell& cell, double zombie_x) const {
    HeldCard* card = curr_card();
    if (card->card_plant_type() != PlantType::Null)
        return cell.create_plant(card->card_plant_type(), card->is_imitater()) != nullptr;
    ZombieLanes* lanes = hand_manager_.zombie_lanes();
    if (!lanes)
        return false;
    const int lane = cell.row_col[0];
    const Vector2 at{zombie_x, lanes->lane_spawn_global_position(lane).y};
    return lanes->create_norm_zombie(card->card_zombie_type(), lane, at, cell) != nullptr;
}

void HM_Character::click_cell(PlantCell* cell) {
    HeldCard* card = curr_card();
    if (!cell || !card || !is_shadow_in_cell_)
        return;
    const double middle_x = cell->global_position().x + cell->size().x / 2.0;
    // The pointed cell is used first, then the rows with a visible shadow. If it and two other
    // rows succeed, made is 3, yet the card's signal is still emitted once, after the loop has
    // finished with the shadows.
    int made = use_card_on(*cell, middle_x) ? 1 : 0;
    const PlantCellGrid* cells = grid();
    const int column = cell->row_col[1];
    for (size_t r = 0; cells && r < column_shadows_.size() && r < cells->size(); ++r) {
        if (column_shadows_[r]->modulate().a <= 0.0f || column >= int((*cells)[r].size()))
            continue;
        made += use_card_on(*(*cells)[r][size_t(column)], column_shadows_[r]->global_position().x) ? 1 : 0;
    }
    // The bank pays once per click, and only for a click that made something.
    if (made > 0)
        card->signal_card_use_end().emit();
}

void HM_Character::_clear_curr_data() {
    // The references are weak, so a plant that died while the card was held is skipped and the
    // others stop pulsing.
    for (const WeakRef<Node>& node : curr_all_preplant_purple_) {
        if (auto* plant = dynamic_cast<LawnPlant*>(node.get()))
            plant->preplant_purple_body_light_and_dark_end();
    }
    curr_all_preplant_purple_.clear();
    is_shadow_in_cell_ = false;
    // Sent while card_ is still set, because the event carries the card's node. With no card held
    // nothing is sent, so the whole method can run on an empty hand.
    if (Node* card = card_.get())
        publish(events::kHmCharacterClearCard, *card);
    card_.reset();
    card_ptr_ = nullptr;
    plant_condition_ = nullptr;
    zombie_row_type_ = ZombieRowType::Land;
    if (Node2D* ghost = ghost_.get())
        ghost->queue_free();
    if (Node2D* shadow = shadow_.get())
        shadow->queue_free();
    ghost_.reset();
    shadow_.reset();
    // queue_free deletes later, so the list is cleared at once to keep mouse_exit and click_cell
    // from reaching nodes that are on their way out.
    for (Node2D* row_shadow : column_shadows_)
        row_shadow->queue_free();
    column_shadows_.clear();
}

}  // namespace lk::game
