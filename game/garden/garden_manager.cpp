/*
 * Builds the garden screen's controls and tools once, then puts one page node at a time beneath
 * them. A page is filled from the profile's garden data in init_new_page and written back by
 * save_curr_page_data, and both find it through curr_bg_type and curr_page. Each handler that
 * leaves a page therefore puts the tools back and saves first, and changes those two fields or
 * frees the page only afterwards.
 */
#include "game/garden/garden_manager.h"

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/texture_rect.h"
#include "game/character/components/garden_speeh_bubble.h"
#include "game/core/global.h"
#include "game/core/main_scene_registry.h"
#include "game/core/save_service.h"
#include "game/core/sound_manager.h"
#include "game/garden/garden_flower_pot.h"
#include "game/store/store_manager.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

// Button i stands at x = 92 + 72 * i, so the eighth (i = 7) is at 596. The bar behind them starts
// 16 to the left, at 76, and is 72 * 8 + 24 = 600 wide, so it ends at 676.
constexpr double kToolbarLeft = 92.0;
constexpr double kToolbarStep = 72.0;
constexpr double kToolbarTop = 8.0;
constexpr Vector2 kCoinLabelAt{620.0, 548.0};

void play(std::string_view key) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX(key);
}

}  // namespace

GardenManager::GardenManager() : Control("GardenManager") {
    set_rect({{0, 0}, {800, 600}});
    set_mouse_filter(MouseFilter::Ignore);
    auto* bar = make_child<TextureRect>("Toolbar");
    bar->set_texture("assets/image/garden/toolbar.svg");
    bar->set_expand(true);
    bar->set_rect({{kToolbarLeft - 16.0, 0.0}, {kToolbarStep * kToolCount + 24.0, 80.0}});
    bar->set_mouse_filter(MouseFilter::Ignore);

    // The layer is filled here but joins the screen only near the end, after the buttons and
    // labels, so it comes later among the children than they do. The raw tool pointers stay valid
    // because add_child moves ownership, not the nodes.
    auto tools = std::make_unique<Node2D>("Tools");
    Node2D* tool_layer = tools.get();
    auto* can = tool_layer->make_child<WateringCan>();
    auto* fertilizer = tool_layer->make_child<Fertilizer>();
    auto* bug_spray = tool_layer->make_child<BugSpray>();
    auto* phonograph = tool_layer->make_child<Phonograph>();
    auto* chocolate = tool_layer->make_child<Chocolate>();
    glove_ = tool_layer->make_child<GardenGlove>();
    money_sign_ = tool_layer->make_child<MoneySign>();
    wheel_barrow_ = tool_layer->make_child<WheelBarrow>();
    // One index ties tools_, kIcons and buttons_ together: entry 5 is the glove, its icon and its
    // button. A tool added or moved here needs the same change in kIcons, and kToolCount must
    // match.
    tools_ = {can, fertilizer, bug_spray, phonograph, chocolate, glove_, money_sign_, wheel_barrow_};
    constexpr std::string_view kIcons[] = {"tool_watering_can", "tool_fertilizer",  "tool_bug_spray",
                                           "tool_phonograph",   "tool_chocolate",   "tool_glove",
                                           "tool_money_sign",   "tool_wheel_barrow"};
    for (size_t i = 0; i < kToolCount; ++i) {
        buttons_[i] = make_child<UiItemButton>("UiItemButton" + std::to_string(i + 1),
                                               "assets/image/garden/" + std::string(kIcons[i]) + ".svg");
        buttons_[i]->set_position({kToolbarLeft + kToolbarStep * double(i), kToolbarTop});
    }

    waiting_label_ = MenuLook::title(this, "WaitingLabel", "", {{20, 548}, {260, 40}}, 20);
    page_label_ = MenuLook::title(this, "PageLabel", "", {{300, 86}, {100, 32}}, 20);
    kind_label_ = MenuLook::title(this, "KindLabel", "", {{400, 86}, {100, 32}}, 20);
    next_button_ = MenuLook::button(this, "NextButton", "下一页", {{680, 90}, {110, 40}});
    next_button_->pressed.connect(this, [this] { _on_next_pressed(); });
    store_key_ = MenuLook::button(this, "StoreKey", "商店", {{10, 90}, {100, 40}});
    store_key_->pressed.connect(this, [this] { _on_store_enter_key_pressed(); });
    return_button_ = MenuLook::button(this, "ReturnButton", "主菜单", {{300, 550}, {140, 40}});
    return_button_->pressed.connect(this, [this] { _on_return_start_menu_pressed(); });
    coin_bank_label_ = make_child<CoinBankLabel>();
    coin_bank_label_->auto_hide = false;
    coin_bank_label_->set_position(kCoinLabelAt);

    add_child(std::move(tools));
    coins_ = make_child<Node2D>("Coins");
    dim_coin_ = make_child<DIM_Coin>();
    dim_coin_->use_screen(*coin_bank_label_, *coins_);
    store_layer_ = make_child<CanvasLayer>("StoreLayer");
    store_layer_->set_layer(10);
}

void GardenManager::register_scenes(SceneLibrary& library) {
    const MainSceneRegistry screens;
    if (const std::string* path = screens.get_main_scene(MainScenes::Garden); path && !library.has(*path))
        library.register_scene(*path, [] { return std::make_unique<GardenManager>(); });
    PlantCellGarden::register_scene(library);
    GardenFlowerPot::register_scene(library);
    GardenSpeehBubble::register_scene(library);
}

// Null while there is no Global; callers test it and then skip the work or fall back to defaults.
GlobalGameState* GardenManager::state() const {
    Global* global = Global::singleton();
    return global ? &global->global_game_state() : nullptr;
}

void GardenManager::_ready() {
    if (SoundManager* sound = SoundManager::singleton()) {
        sound->play_bgm(kMusic);
        sound->setup_ui_start_menu_sound(next_button_, false);
        sound->setup_ui_start_menu_sound(return_button_, false);
    }
    // The sign emits this after the coins were added and the cell was emptied, so the save holds
    // both changes.
    money_sign_->signal_sold.connect(this, [this] { save_curr_page_data(); });
    for (size_t i = 0; i < kToolCount; ++i) {
        ItemBase* item = tools_[i];
        // Binding also clears is_clone; until then a tool neither follows the mouse nor hears
        // clicks.
        item->bind_button(*buttons_[i]);
        buttons_[i]->ui_item_button_signal.connect(this, [this, item] { on_button_ui_item(*item); });
    }
    // The barrow must get its plant back before the first page is shown. init_new_page may save at
    // once, and a save overwrites the stored barrow record with whatever the barrow holds, so an
    // unfilled barrow would erase the carried plant.
    if (GlobalGameState* profile = state()) {
        const auto carried = profile->garden_data.find(std::string(GardenSaveData::kWheelBarrow));
        if (carried != profile->garden_data.end() && carried->second.get_map())
            wheel_barrow_->init_from_data(*carried->second.get_map());
    }
    init_new_page();
}

void GardenManager::init_new_page() {
    GlobalGameState* profile = state();
    if (!profile)
        return;
    const VariantMap* saved = GardenSaveData::page(profile->garden_data, curr_bg_type, curr_page);
    GardenBgPage* shown = add_child(GardenBgPage::make(curr_bg_type));
    // As the first child the page lies under the toolbar, labels and tools; left at the end it
    // would cover them.
    move_child(shown, 0);
    page_ = shown;
    shown->connect_tools(*glove_, *wheel_barrow_);
    // A page with no saved record starts from an empty map. The cells handed back are the ones new
    // plants may take.
    const std::vector<PlantCellGarden*> empty =
        shown->init_curr_gb_page(saved ? *saved : VariantMap{}, curr_page);
    if (curr_bg_type == E_GardenBgType::GreenHouse) {
        bool placed = false;
        // Fills cells until either the cells or the waiting plants run out. With 3 plants waiting
        // and 2 empty cells, both cells get a sprout and the count drops to 1, which waits for
        // another greenhouse page or a freed cell.
        for (PlantCellGarden* cell : empty) {
            if (profile->curr_num_new_garden_plant <= 0)
                break;
            cell->init_new_plant_cell();
            --profile->curr_num_new_garden_plant;
            placed = true;
        }
        update_waiting_label();
        // The count and the page have just changed together, so they are stored together; a page
        // that took no plant causes no save.
        if (placed)
            save_curr_page_data();
    }
    update_counters();
}

void GardenManager::update_waiting_label() {
    if (const GlobalGameState* profile = state())
        waiting_label_->set_text("待放置植物数量:" + std::to_string(profile->curr_num_new_garden_plant));
}

void GardenManager::update_counters() {
    const GlobalGameState* profile = state();
    const int64_t pages = profile ? GardenSaveData::page_count(profile->garden_data, curr_bg_type) : 1;
    // curr_page and curr_bg_type count from zero but are shown from one: page 0 of 2 reads "1/2".
    page_label_->set_text(std::to_string(curr_page + 1) + "/" + std::to_string(pages));
    kind_label_->set_text(std::to_string(int(curr_bg_type) + 1) + "/" +
                          std::to_string(GardenSaveData::kKinds));
}

void GardenManager::save_curr_page_data() {
    GlobalGameState* profile = state();
    GardenBgPage* shown = page();
    if (!profile || !shown)
        return;
    Variant& kind = profile->garden_data[GardenSaveData::kind_key(curr_bg_type)];
    if (!kind.get_map())
        kind = Variant(VariantMap{});
    // The whole map of this kind is copied, one page replaced and the result stored back, so the
    // kind's other pages keep their records.
    VariantMap pages = *kind.get_map();
    pages[GardenSaveData::page_key(curr_page)] = Variant(shown->page_data());
    kind = Variant(std::move(pages));
    // The barrow goes into the same save as the page, so a plant moved between them is not stored
    // in both or in neither.
    profile->garden_data[std::string(GardenSaveData::kWheelBarrow)] =
        Variant(wheel_barrow_->choosed_plant_data);
    // Without a save service the profile in memory is still up to date; only the write is skipped.
    Global* global = Global::singleton();
    if (SaveService* save = global ? global->save_service() : nullptr)
        save->save_now();
}

// Asks every tool rather than curr_item_ alone. It runs while the page still exists, so a tool
// being put back can still reach its cells.
void GardenManager::put_back_tool_in_hand() {
    for (ItemBase* item : tools_) {
        if (item->is_activate)
            item->deactivate_it(false);
    }
}

// queue_free deletes later, so the page is hidden at once to keep it from showing beside its
// successor. Clearing page_ also makes save_curr_page_data do nothing until a new page is shown,
// as while the store is open.
void GardenManager::free_page() {
    if (GardenBgPage* shown = page()) {
        shown->set_visible(false);
        shown->queue_free();
    }
    page_ = nullptr;
}

void GardenManager::_on_next_pressed() {
    put_back_tool_in_hand();
    save_curr_page_data();
    play("tap");
    const GlobalGameState* profile = state();
    ++curr_page;
    // Past the last page of a kind the next kind starts at its page 0, and the modulo leads from
    // the last kind back to the first. With 2 pages owned, leaving page 1 gives 2 >= 2 and so
    // moves on. Without a profile each press changes the kind.
    if (!profile || curr_page >= GardenSaveData::page_count(profile->garden_data, curr_bg_type)) {
        curr_page = 0;
        curr_bg_type = E_GardenBgType((int(curr_bg_type) + 1) % GardenSaveData::kKinds);
    }
    free_page();
    init_new_page();
}

void GardenManager::_on_store_enter_key_pressed() {
    put_back_tool_in_hand();
    save_curr_page_data();
    free_page();
    play("tap");
    const Global* global = Global::singleton();
    const std::string* path =
        global ? global->main_scene_registry().get_main_scene(MainScenes::Store) : nullptr;
    std::unique_ptr<Node> node =
        path && SceneLibrary::singleton().has(*path) ? SceneLibrary::singleton().instance(*path) : nullptr;
    // The cast only looks at the node; the unique_ptr owns it until add_child, so a node of
    // another type is destroyed on the early return. The page is already freed by then and is
    // rebuilt from the data just saved.
    auto* store = dynamic_cast<StoreManager*>(node.get());
    if (!store) {
        print_error("garden: the store cannot be opened");
        init_new_page();
        return;
    }
    store->siganl_exit_store.connect(this, [this] { _update_back_from_store(); });
    store_layer_->add_child(std::move(node));
}

// The page is built anew from the profile, which also plants sprouts that are now waiting.
// init_new_page refreshes the waiting label only for a greenhouse, so it is set here for the other
// kinds.
void GardenManager::_update_back_from_store() {
    init_new_page();
    update_waiting_label();
    update_counters();
}

void GardenManager::_on_return_start_menu_pressed() {
    put_back_tool_in_hand();
    save_curr_page_data();
    SceneTree* scene_tree = tree();
    Global* global = Global::singleton();
    if (scene_tree && global)
        global->main_scene_registry().change_to(*scene_tree, MainScenes::StartMenu);
}

void GardenManager::on_button_ui_item(ItemBase& item) {
    // curr_item_ still names the last tool after it was put back, hence the is_activate test.
    // Pressing the button of the tool already in hand just activates it again.
    if (ItemBase* held = curr_item_.get(); held && held != &item && held->is_activate)
        held->deactivate_it(false);
    play("tap2");
    curr_item_ = &item;
    item.activete_it();
}

}  // namespace lk::game
