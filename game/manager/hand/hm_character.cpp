#include "game/manager/hand/hm_character.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/main_game_item/plant_cell/plant_condition_rules.h"
#include "game/manager/hand_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game {

namespace {

void set_alpha(Node2D& node, double alpha) {
    Color color = node.modulate();
    color.a = float(alpha);
    node.set_modulate(color);
}

void publish(std::string_view event, Node& card) {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(event, VariantList{Variant(static_cast<const Object*>(&card))});
}

}  // namespace

HM_Character::HM_Character(HandManager& hand_manager) : Node("HM_Character"), hand_manager_(hand_manager) {}

void HM_Character::init_hm_character() {
    const ResourceLevelData* level = hand_manager_.game_para();
    is_mode_column_ = level && level->is_mode_column;
}

const PlantCellGrid* HM_Character::grid() const {
    const PlantCellManager* lawn = hand_manager_.plant_cell_manager();
    return lawn ? &lawn->all_plant_cells() : nullptr;
}

void HM_Character::click_card(HeldCard& card) {
    if (curr_card())
        _clear_curr_data();
    card_ = &card.card_node();
    card_ptr_ = &card;
    publish(events::kHmCharacterHandCard, card.card_node());
    const Global* global = Global::singleton();
    if (card.card_plant_type() != PlantType::Null && global)
        plant_condition_ = &global->character_registry().get_plant_condition(card.card_plant_type());

    Node2D& layer = hand_manager_.temporary_character();
    Node2D* ghost = layer.make_child<Node2D>("CharacteStatic");
    ghost->set_z_index(1);
    ghost->set_global_position(hand_manager_.mouse_position());
    ghost_ = ghost;
    Node2D* shadow = layer.make_child<Node2D>("CharacteStaticShadow");
    set_alpha(*shadow, 0.0);
    shadow_ = shadow;
    if (is_mode_column_) {
        const PlantCellGrid* cells = grid();
        for (size_t r = 0; cells && r < cells->size(); ++r) {
            Node2D* row_shadow = layer.make_child<Node2D>("CharacteStaticShadowColum");
            set_alpha(*row_shadow, 0.0);
            column_shadows_.push_back(row_shadow);
        }
    }
    if (plant_condition_ && plant_condition_->is_purple_card && grid()) {
        for (LawnPlant* plant :
             PlantConditionRules::get_all_preplant_purple(*grid(), card.card_plant_type())) {
            plant->preplant_purple_body_light_and_dark();
            curr_all_preplant_purple_.emplace_back(&plant->plant_node());
        }
    }
}

void HM_Character::character_process() {
    Node2D* ghost = ghost_.get();
    if (!ghost)
        return;
    const bool cursor_holds = keyboard_ghost_target.x > -9998.0;
    ghost->set_global_position(cursor_holds ? Vector2{-10000.0, -10000.0} : hand_manager_.mouse_position());
}

bool HM_Character::update_cell_shadow(const PlantCell& cell, Node2D& shadow) const {
    const HeldCard* card = curr_card();
    const PlantCellGrid* cells = grid();
    if (!card || !cells || !plant_condition_ || card->card_plant_type() == PlantType::Null) {
        set_alpha(shadow, 0.0);
        return false;
    }
    if (!PlantConditionRules::judge_is_can_plant(*cells, cell, card->card_plant_type())) {
        set_alpha(shadow, 0.0);
        return false;
    }
    shadow.set_global_position(
        cell.get_new_plant_static_shadow_global_position(plant_condition_->place_plant_in_cell));
    set_alpha(shadow, kShadowAlpha);
    return true;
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

void HM_Character::click_cell(PlantCell* cell) {
    HeldCard* card = curr_card();
    if (!cell || !card || !is_shadow_in_cell_ || card->card_plant_type() == PlantType::Null)
        return;
    const PlantType kind = card->card_plant_type();
    const bool imitater = card->is_imitater();
    int made = cell->create_plant(kind, imitater) ? 1 : 0;
    const PlantCellGrid* cells = grid();
    const int column = cell->row_col[1];
    for (size_t r = 0; cells && r < column_shadows_.size() && r < cells->size(); ++r) {
        if (column_shadows_[r]->modulate().a <= 0.0f || column >= int((*cells)[r].size()))
            continue;
        made += (*cells)[r][size_t(column)]->create_plant(kind, imitater) ? 1 : 0;
    }
    // The bank pays once per click, and only for a click that made something.
    if (made > 0)
        card->signal_card_use_end().emit();
}

void HM_Character::_clear_curr_data() {
    for (const WeakRef<Node>& node : curr_all_preplant_purple_) {
        if (auto* plant = dynamic_cast<LawnPlant*>(node.get()))
            plant->preplant_purple_body_light_and_dark_end();
    }
    curr_all_preplant_purple_.clear();
    is_shadow_in_cell_ = false;
    if (Node* card = card_.get())
        publish(events::kHmCharacterClearCard, *card);
    card_.reset();
    card_ptr_ = nullptr;
    plant_condition_ = nullptr;
    if (Node2D* ghost = ghost_.get())
        ghost->queue_free();
    if (Node2D* shadow = shadow_.get())
        shadow->queue_free();
    ghost_.reset();
    shadow_.reset();
    for (Node2D* row_shadow : column_shadows_)
        row_shadow->queue_free();
    column_shadows_.clear();
}

}  // namespace lk::game
