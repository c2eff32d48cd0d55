/*
 * Keeps each shelf item's price, ownership and button in step with the player's coins, and carries
 * out a purchase. The base class does the common part: _ready() sets the ribbon,
 * judge_can_get_goods() derives the spoken line and the button state from it, and
 * comfirm_get_this_goods() takes the price and calls get_one_goods(). The subclasses supply what
 * is owned at opening and what a purchase changes. The ribbon's visibility is itself the owned
 * state, so it must be set before judging.
 */
#include "game/store/goods.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/ini_file.h"
#include "game/core/card_unlock_marker.h"
#include "game/core/global.h"
#include "game/core/global_utils.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/card_slot/card_slot_norm.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr Rect2 kPictureRect{{5, 0}, {100, 100}};
constexpr Rect2 kTagRect{{5, 108}, {100, 34}};
constexpr Color kCannotAffordTint{0.55f, 0.55f, 0.55f, 1.0f};
constexpr Vector2 kCardPictureScale{1.3, 1.3};
constexpr Vector2 kCardPictureAt{50.0, 74.0};

// Null when there is no Global; callers then treat the item as not affordable or do nothing.
GlobalGameState* progress() {
    Global* global = Global::singleton();
    return global ? &global->global_game_state() : nullptr;
}

}  // namespace

Goods::Goods(std::string name, std::string picture, int64_t price_, std::string line)
    : Control(std::move(name)), price(price_) {
    set_size(kSize);
    set_custom_minimum_size(kSize);
    dialog_detail.text = std::move(line);
    picture_ = make_child<TextureRect>("Picture");
    picture_->set_texture(picture);
    picture_->set_expand(true);
    picture_->set_rect(kPictureRect);
    picture_->set_mouse_filter(MouseFilter::Ignore);
    auto* tag = make_child<TextureRect>("PriceTag");
    tag->set_texture("assets/image/store/price_tag.svg");
    tag->set_expand(true);
    tag->set_rect(kTagRect);
    tag->set_mouse_filter(MouseFilter::Ignore);
    price_label_ = MenuLook::text(tag, "Label", "", {{22, 0}, {76, 34}}, 17);
    price_label_->set_vertical_alignment(VerticalAlignment::Center);
    owned_label_ = make_child<TextureRect>("IsNotHaveGoodsLabel");
    owned_label_->set_texture("assets/image/store/owned_ribbon.svg");
    owned_label_->set_expand(true);
    owned_label_->set_rect({{5, 60}, {100, 38}});
    owned_label_->set_mouse_filter(MouseFilter::Ignore);
    MenuLook::title(owned_label_, "Label", "已拥有", {{30, 2}, {66, 34}}, 17);
    owned_label_->set_visible(false);
    // A flat button laid exactly over the picture. The pictures ignore the mouse, so hovering and
    // pressing reach this button.
    button_ = make_child<Button>("Button");
    button_->set_flat(true);
    button_->set_rect(kPictureRect);
    // The line is read at the moment of hovering, so it reflects the latest judgement and not the
    // one at construction.
    button_->mouse_entered.connect(this, [this] { look_goods_signal.emit(curr_dialog_detail_); });
    button_->mouse_exited.connect(this, [this] { look_end_goods_signal.emit(); });
    button_->pressed.connect(this, [this] { signal_pressed_this_goods.emit(this); });
}

void Goods::_ready() {
    price_label_->set_text("$" + GlobalUtils::format_number_with_commas(price));
    // Must come before the judgement, which reads ownership from the ribbon.
    owned_label_->set_visible(owned_at_opening());
    judge_can_get_goods();
    if (GlobalGameState* state = progress())
        state->coin_value_changed.connect(this, [this](int64_t) { judge_can_get_goods(); });
}

void Goods::judge_can_get_goods() {
    const GlobalGameState* state = progress();
    // The exact price is enough: with 750 coins an item of 750 can be bought, with 749 it cannot.
    const bool affordable = state && state->coin_value() >= price;
    // An owned item says so even when the coins would not buy it again.
    curr_dialog_detail_ = dialog_detail;
    if (is_owned())
        curr_dialog_detail_.text = std::string(kOwnedLine);
    else if (!affordable)
        curr_dialog_detail_.text = std::string(kCannotAffordLine) + dialog_detail.text;
    // is_have_goods counts on its own here, so clearing it disables the button even before the
    // ribbon is shown.
    button_->set_disabled(!affordable || is_owned() || !is_have_goods);
    picture_->set_modulate(affordable || is_owned() ? Color{1, 1, 1, 1} : kCannotAffordTint);
}

void Goods::comfirm_get_this_goods() {
    GlobalGameState* state = progress();
    if (!state)
        return;
    // Checked again at the time of paying, because the coins may have changed since the button was
    // pressed and the question opened.
    if (state->coin_value() < price) {
        print_line("买不起，不应该出现该语句，因为按钮已经被禁用");
        return;
    }
    if (is_owned())
        return;
    state->set_coin_value(state->coin_value() - price);
    get_one_goods();
}

// The ribbon goes first, since the judgement that follows reads it to disable the button and
// change the line.
void Goods::set_owned() {
    owned_label_->set_visible(true);
    judge_can_get_goods();
}

MoreCard::MoreCard(std::string name, int64_t price_, std::string line, int number_)
    : Goods(std::move(name), "assets/image/store/goods_more_card.svg", price_, std::move(line)),
      number(number_) {}

bool MoreCard::owned_at_opening() const {
    const std::optional<int> bought = CardSlotNorm::bought_slots();
    // The file holds one number, not a list: a stored 8 makes the items 7 and 8 owned, but not 9.
    // No stored number means none is owned.
    return bought && *bought >= number;
}

void MoreCard::get_one_goods() {
    // Writes only when the stored number is lower, so it never goes down: with 9 stored, applying
    // item 7 leaves the file as it is.
    if (!owned_at_opening()) {
        const std::optional<std::filesystem::path> file = CardSlotNorm::bought_slots_file();
        if (!file) {
            print_error("store: no current profile; the seed slot is not saved");
            return;
        }
        IniFile settings;
        settings.set_value("Settings", "number", number);
        if (Status saved = settings.save(*file); !saved) {
            print_error("store: " + saved.error());
            return;
        }
    }
    set_owned();
}

// number is computed from the parameter because the base and number are initialised before kind_,
// which has no value yet at that point.
PurpleCard::PurpleCard(std::string name, int64_t price_, std::string line, PlantType kind)
    : Goods(std::move(name), "assets/image/store/goods_purple_card.svg", price_, std::move(line)),
      number(int(kind) - 1),
      kind_(kind) {}

// Puts a still copy of the card's character on the picture; the card itself is only needed for the
// copy and is destroyed with the if block. Without a card the plain picture remains. The base
// _ready() must still run, as it sets the price, ribbon and button.
void PurpleCard::_ready() {
    if (std::unique_ptr<Card> card = AllCards::make_plant_card(kind_)) {
        Node2D* shown = picture().add_child(card->copy_character_static());
        shown->set_scale(kCardPictureScale);
        shown->set_position(kCardPictureAt);
    }
    Goods::_ready();
}

bool PurpleCard::owned_at_opening() const {
    return CardUnlockMarker::present(number);
}

void PurpleCard::get_one_goods() {
    // The ribbon appears only if the marker was written, so a failed write is not shown as owned.
    if (CardUnlockMarker::write(number))
        set_owned();
}

GoodsGardenBg::GoodsGardenBg(std::string name, int64_t price_, std::string line, E_GardenBgType kind)
    : Goods(std::move(name), "assets/image/store/goods_garden_page.svg", price_, std::move(line)),
      curr_goods_garden_bg(kind) {}

void GoodsGardenBg::get_one_goods() {
    Global* global = Global::singleton();
    if (!global)
        return;
    // A reference, so the new page count lands in the game state itself and save_now() runs after
    // the change.
    VariantMap& garden = global->global_game_state().garden_data;
    const int64_t pages = GardenSaveData::page_count(garden, curr_goods_garden_bg);
    // Adds one page up to kMaxPages. set_owned() is not called, so the item stays for sale.
    garden[GardenSaveData::count_key(curr_goods_garden_bg)] =
        Variant(std::min(pages + 1, GardenSaveData::kMaxPages));
    if (SaveService* save = global->save_service())
        save->save_now();
}

GoodsGardenSrpout::GoodsGardenSrpout(std::string name, int64_t price_, std::string line)
    : Goods(std::move(name), "assets/image/store/goods_sprout.svg", price_, std::move(line)) {}

// Only raises the counter in the game state; the item is not marked owned and can be bought
// repeatedly.
void GoodsGardenSrpout::get_one_goods() {
    if (GlobalGameState* state = progress())
        ++state->curr_num_new_garden_plant;
}

}  // namespace lk::game
