/*
 * Builds the almanac as three full-size pages stacked in one control, a cover, a plant page and a
 * zombie page, of which show_page leaves one visible. The constructor makes the pages and their
 * buttons; _ready then fills the two grids with cards for the kinds in the current game state. A
 * click on a card travels through signal_card_click to the panel on the same page. The almanac can
 * be the current scene or lie over another one, and the exit handler tells the two cases apart.
 */
#include "game/almanac/main_almanac.h"

#include <SDL2/SDL_keycode.h>

#include "engine/input/input_event.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/scroll_container.h"
#include "game/core/global.h"
#include "game/core/main_scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr std::string_view kBook = "assets/image/almanac/almanac_book.svg";
constexpr std::string_view kCover = "assets/image/almanac/almanac_cover.svg";
constexpr std::string_view kZombieCardBg = "assets/image/almanac/almanac_zombie_card.svg";
constexpr Rect2 kGridRect{{44, 96}, {344, 428}};
// The page applies just the position; the panel gives itself the same size in its own constructor.
constexpr Rect2 kPanelRect{{430, 44}, AlmanacCharacterShowPanel::kSize};
constexpr int kColumns = 6;
constexpr double kCardGap = 6.0;

}  // namespace

AlmanacPage::AlmanacPage(std::string name) : TextureRect(std::move(name)) {
    set_texture(kBook);
    set_expand(true);
    set_rect({{0, 0}, {800, 600}});
    auto* scroll = make_child<ScrollContainer>("ScrollContainer");
    scroll->set_rect(kGridRect);
    scroll->set_scroll_enabled(false, true);
    // One step is a card's height plus the gap, so scrolling moves by whole rows.
    scroll->set_scroll_step(CardBase::kSize.y + kCardGap);
    grid_ = scroll->make_child<GridContainer>("Grid");
    grid_->set_columns(kColumns);
    grid_->set_separation(kCardGap, kCardGap);
    panel_ = make_child<AlmanacCharacterShowPanel>();
    panel_->set_position(kPanelRect.position);
}

// Appends to the grid without clearing it, so a second call would double the cards. A kind with no
// almanac entry, or for which no card can be made, gets no card.
void AlmanacPlantPage::init_almanac_page() {
    const Global* global = Global::singleton();
    if (!global)
        return;
    global->global_read_data().ensure_almanac_loaded();
    const auto& entries = global->global_read_data().data_almanac.Plant;
    const std::vector<PlantType>& kinds = global->global_game_state().curr_plant;
    for (PlantType kind : kinds) {
        if (!entries.contains(global->character_registry().get_plant_info(kind).plant_name))
            continue;
        std::unique_ptr<Card> made = AllCards::make_plant_card(kind);
        if (!made)
            continue;
        made->set_almanac_card();
        made->set_custom_minimum_size(CardBase::kSize);
        // `made` is empty after the move, so the signal is connected through the pointer add_child
        // returns.
        Card* card = grid().add_child(std::move(made));
        // The kind is captured by value because the loop variable is gone by the time a click
        // arrives.
        card->signal_card_click.connect(this, [this, kind] { panel().almanac_update_plant_panel(kind); });
    }
    // front() is undefined on an empty vector; with no kinds the panel keeps the blank texts it
    // was built with.
    if (!kinds.empty())
        panel().almanac_update_plant_panel(kinds.front());
}

void AlmanacZombiePage::init_almanac_page() {
    const Global* global = Global::singleton();
    if (!global)
        return;
    global->global_read_data().ensure_almanac_loaded();
    const auto& entries = global->global_read_data().data_almanac.Zombie;
    const std::vector<ZombieType>& kinds = global->global_game_state().curr_zombie;
    for (ZombieType kind : kinds) {
        if (!entries.contains(global->character_registry().get_zombie_info(kind).zombie_name))
            continue;
        // Needs no null test, unlike the plant card: AllCards is asked for the picture later, in
        // the card's _ready.
        auto made = std::make_unique<AlmanacZombieCard>();
        made->init_almanac_zombie_card(kind);
        AlmanacZombieCard* card = grid().add_child(std::move(made));
        card->signal_card_click.connect(this, [this, kind] { panel().almanac_update_zombie_panel(kind); });
    }
    if (!kinds.empty())
        panel().almanac_update_zombie_panel(kinds.front());
}

AlmanacZombieCard::AlmanacZombieCard() : Control("AlmanacZombieCard") {
    set_size(kSize);
    set_custom_minimum_size(kSize);
}

// zombie_type is read once, here, so it must hold the kind before this runs; a later change would
// leave the old picture.
void AlmanacZombieCard::_ready() {
    auto* background = make_child<TextureRect>("AlmanacZombieCardBg");
    background->set_texture(kZombieCardBg);
    background->set_expand(true);
    background->set_rect({{0, 0}, kSize});
    background->set_mouse_filter(MouseFilter::Ignore);
    // The card is just the source of the picture: its static copy goes to the background, and the
    // card itself is destroyed at the end of the if. When none is made, the background and the
    // button still appear.
    if (std::unique_ptr<Card> card = AllCards::make_zombie_card(zombie_type))
        background->add_child(card->copy_character_static());
    // Added after the background and as large as the card, so a click anywhere on it counts; flat,
    // so the picture stays visible.
    auto* button = make_child<Button>("Button");
    button->set_flat(true);
    button->set_rect({{0, 0}, kSize});
    button->pressed.connect(this, [this] { signal_card_click.emit(); });
}

MainAlmanac::MainAlmanac() : Control("MainAlmanac") {
    set_rect({{0, 0}, {800, 600}});
    set_process_mode(ProcessMode::Always);
    // Over a paused battle nothing under the book may hear the mouse or the keys.
    set_modal(true);
    auto* start = make_child<TextureRect>("StartPage");
    start->set_texture(kCover);
    start->set_expand(true);
    start->set_rect({{0, 0}, {800, 600}});
    start_page_ = start;
    MenuLook::title(start_page_, "Title", "植物与僵尸图鉴", {{200, 96}, {400, 60}}, 36);
    MenuLook::button(start_page_, "PlantButton", "查看植物", {{300, 250}, {200, 56}})
        ->pressed.connect(this, [this] { _on_plant_button_pressed(); });
    MenuLook::button(start_page_, "ZombieButton", "查看僵尸", {{300, 330}, {200, 56}})
        ->pressed.connect(this, [this] { _on_zombie_button_pressed(); });
    MenuLook::button(start_page_, "ExitButton", "关闭", {{340, 470}, {120, 44}})
        ->pressed.connect(this, [this] { _on_exit_button_pressed(); });
    plant_page_ = make_child<AlmanacPlantPage>();
    zombie_page_ = make_child<AlmanacZombiePage>();
    for (auto [page, title] :
         {std::pair<Control*, const char*>{plant_page_, "植物"}, {zombie_page_, "僵尸"}}) {
        MenuLook::title(page, "Title", title, {{44, 44}, {344, 44}}, 30);
        MenuLook::button(page, "ReturnButton", "返回", {{60, 540}, {120, 38}})->pressed.connect(this, [this] {
            _on_return_button_pressed();
        });
        MenuLook::button(page, "ExitButton", "关闭", {{250, 540}, {120, 38}})->pressed.connect(this, [this] {
            _on_exit_button_pressed();
        });
    }
}

void MainAlmanac::register_scene(SceneLibrary& library) {
    const MainSceneRegistry screens;
    // Without a path for the almanac nothing is registered, and a path the library already has is
    // left alone, so calling this again changes nothing.
    if (const std::string* path = screens.get_main_scene(MainScenes::Almanac); path && !library.has(*path))
        library.register_scene(*path, [] { return std::make_unique<MainAlmanac>(); });
}

void MainAlmanac::_ready() {
    show_page(start_page_);
    plant_page_->init_almanac_page();
    zombie_page_->init_almanac_page();
    // Comes last, when both pages already hold their cards and buttons; without a SoundManager the
    // almanac simply stays unconnected to sounds.
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_start_menu_sound(this, false);
}

void MainAlmanac::_gui_input(InputEvent& event) {
    const auto* key = event.as<InputEventKey>();
    // Key repeats are ignored, so an Escape still held down from an earlier press does not close
    // the almanac.
    if (key && key->pressed && !key->echo && key->keycode == SDLK_ESCAPE) {
        event.accept();
        _on_exit_button_pressed();
    }
}

void MainAlmanac::show_page(Control* page) {
    // `page` must be one of the three listed; any other pointer would hide them all.
    for (Control* each :
         {start_page_, static_cast<Control*>(plant_page_), static_cast<Control*>(zombie_page_)})
        each->set_visible(each == page);
}

void MainAlmanac::_on_plant_button_pressed() {
    show_page(plant_page_);
}

void MainAlmanac::_on_zombie_button_pressed() {
    show_page(zombie_page_);
}

void MainAlmanac::_on_return_button_pressed() {
    show_page(start_page_);
}

void MainAlmanac::_on_exit_button_pressed() {
    SceneTree* scene_tree = tree();
    // As the current scene the almanac is left by changing to the start menu, and without a Global
    // it stays open. Over another scene it frees itself, and what lies beneath remains.
    if (scene_tree && scene_tree->current_scene() == this) {
        if (const Global* global = Global::singleton())
            global->main_scene_registry().change_to(*scene_tree, MainScenes::StartMenu);
        return;
    }
    queue_free();
}

}  // namespace lk::game
