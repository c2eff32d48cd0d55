/*
 * Lays out the store and connects its shelf to the shopkeeper and the purchase question. The
 * constructor builds everything that needs no game state: four rows of goods in two pages, the
 * buttons, the coin label and the confirm panel. _ready() then saves, brings in the shopkeeper and
 * connects each item, whose hover makes him talk and whose press opens the panel. Leaving saves
 * again and either changes the scene or removes the store.
 */
#include "game/store/store_manager.h"

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/texture_rect.h"
#include "game/core/global.h"
#include "game/core/main_scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/ui/coin_bank_label.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr double kShelfLeft = 272.0;
// Rows 1 and 3 share a place, as do rows 2 and 4, because only one pair is visible at a time.
constexpr double kRowTops[] = {98.0, 288.0, 98.0, 288.0};
constexpr double kGoodsGap = 14.0;
constexpr Vector2 kCoinLabelAt{612.0, 540.0};
constexpr Rect2 kCounterRect{{8, 408}, {250, 184}};

}  // namespace

// Makes the item as a child of the given row and also lists it in all_goods_, which _ready() walks
// to connect the signals. An item added to a row without put() would not be connected.
template <class Kind, class... A>
void StoreManager::put(size_t row, A&&... args) {
    all_goods_.push_back(rows_[row]->make_child<Kind>(std::forward<A>(args)...));
}

StoreManager::StoreManager() : Control("StoreManager") {
    set_rect({{0, 0}, {800, 600}});
    auto* room = make_child<TextureRect>("Room");
    room->set_texture("assets/image/store/store_room.svg");
    room->set_expand(true);
    room->set_rect({{0, 0}, {800, 600}});
    room->set_mouse_filter(MouseFilter::Ignore);
    MenuLook::title(this, "Title", "小店", {{330, 16}, {360, 50}}, 28);
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i] = make_child<HBoxContainer>("GoodsRow" + std::to_string(i + 1));
        // Wide enough for four items and three gaps: 4 * 110 + 3 * 14 = 482, so a row runs from
        // 272 to 754 on the 800 wide screen.
        rows_[i]->set_rect({{kShelfLeft, kRowTops[i]}, {4 * Goods::kSize.x + 3 * kGoodsGap, Goods::kSize.y}});
        rows_[i]->set_separation(kGoodsGap);
        rows_[i]->set_mouse_filter(MouseFilter::Ignore);
        // The first page, rows 1 and 2, is open at the start; switch_page() relies on exactly one
        // pair being visible.
        rows_[i]->set_visible(i < 2);
    }
    // Row indexes count from 0 while the node names count from 1, so index 0 is "GoodsRow1". Each
    // row takes four items, which fills its width.
    put<MoreCard>(0, "MoreCard7", 750, "多一个卡槽！打仗的时候能多带一种植物。", 7);
    put<MoreCard>(0, "MoreCard8", 5000, "再多一个卡槽。八种植物，八倍的安心！", 8);
    put<MoreCard>(0, "MoreCard9", 20000, "九个卡槽！你的背包都快装不下了。", 9);
    put<MoreCard>(0, "MoreCard10", 80000, "十个卡槽，这是我库存里最后一个了。", 10);
    put<PurpleCard>(1, "PurpleCardGatlingPea", 5000, "机枪青豆！要种在连珠青豆上面才行。",
                    PlantType::P041GatlingPea);
    put<PurpleCard>(1, "PurpleCardTwinSunFlower", 5000, "双头晒阳花，阳光翻倍，笑容也翻倍！",
                    PlantType::P042TwinSunFlower);
    put<PurpleCard>(1, "PurpleCardGloomShroom", 7500, "阴云菇，种在烟雾菇上，周围一圈都遭殃。",
                    PlantType::P043GloomShroom);
    put<PurpleCard>(1, "PurpleCardCattail", 10000, "水蒲猫，在浮叶上打全场的尖刺！", PlantType::P044Cattail);
    put<PurpleCard>(2, "PurpleCardWinterMelon", 10000, "冰瓜投手！又砸又冻，我最喜欢的一款。",
                    PlantType::P045WinterMelon);
    put<PurpleCard>(2, "PurpleCardGoldMagnet", 3000, "金吸铁会帮你把金币吸过来，划算吧？",
                    PlantType::P046GoldMagnet);
    put<PurpleCard>(2, "PurpleCardSpikeRock", 7500, "尖刺岩，比尖刺草硬多了，轮胎的噩梦。",
                    PlantType::P047SpikeRock);
    put<PurpleCard>(2, "PurpleCardCobCannon", 20000, "玉米大炮！要两株玉米投手并排才能种。",
                    PlantType::P048CobCannon);
    put<GoodsGardenBg>(3, "GoodsGreenHouse", 2000, "花园多一页，能多养一排植物。",
                       GoodsGardenBg::E_GardenBgType::GreenHouse);
    put<GoodsGardenBg>(3, "GoodsMushroomGarden", 3000, "蘑菇园多一页，那里总是黑漆漆的。",
                       GoodsGardenBg::E_GardenBgType::MushroomGraden);
    put<GoodsGardenBg>(3, "GoodsAquarium", 3000, "水族馆多一页，水生植物的新家。",
                       GoodsGardenBg::E_GardenBgType::Aquarium);
    put<GoodsGardenSrpout>(3, "GoodsGardenSprout", 1000, "一株小嫩芽，不知道会长成什么。惊喜！");
    MenuLook::button(this, "PrevPageButton", "上一页", {{290, 490}, {120, 40}})
        ->pressed.connect(this, [this] { _on_prev_page_button_pressed(); });
    MenuLook::button(this, "NextPageButton2", "下一页", {{630, 490}, {120, 40}})
        ->pressed.connect(this, [this] { _on_next_page_button_2_pressed(); });
    MenuLook::button(this, "StoreMainMenuButton", "离开商店", {{300, 544}, {160, 44}})
        ->pressed.connect(this, [this] { _on_store_main_menu_button_pressed(); });
    auto* coins = make_child<CoinBankLabel>();
    coins->auto_hide = false;
    coins->set_position(kCoinLabelAt);
    // Must stay the last child made here: _ready() places the shopkeeper and the counter relative
    // to it.
    confirm_goods_ = make_child<ConfirmGoods>();
}

void StoreManager::register_scene(SceneLibrary& library) {
    const MainSceneRegistry screens;
    // Registers nothing if the registry has no path for the store, and leaves a scene already
    // registered under that path in place.
    if (const std::string* path = screens.get_main_scene(MainScenes::Store); path && !library.has(*path))
        library.register_scene(*path, [] { return std::make_unique<StoreManager>(); });
}

void StoreManager::_ready() {
    Global* global = Global::singleton();
    if (SaveService* save = global ? global->save_service() : nullptr)
        save->save_now();
    Result<CrazyUlboDialogResource> loaded = CrazyUlboDialogResource::load(kDialog);
    CrazyUlboDialogResource dialog;
    // Set on the fallback only; a dialog that loads replaces this object whole, including the
    // flag.
    dialog.is_long_time_ulbo = true;  // without his words he still stands at the counter
    if (loaded)
        dialog = *loaded;
    else
        print_error("store: " + loaded.error());
    // Prepared before he enters the tree: his dialog starts on entering. He stands under the panel.
    auto keeper = std::make_unique<CrazyUlbo>();
    // The dialog is moved in here and must not be used afterwards.
    keeper->init_ulbo(std::move(dialog));
    crazy_ulbo_ = add_child(std::move(keeper));
    // The newcomer is at the end, behind the confirm panel; moving it to the last place but one
    // makes the panel last again. If the panel was at 10 and he arrived at 11, the count is 12, so
    // he goes to 10 and the panel to 11.
    move_child(crazy_ulbo_, child_count() - 2);
    auto* counter = make_child<TextureRect>("Counter");
    counter->set_texture("assets/image/store/store_counter.svg");
    counter->set_expand(true);
    counter->set_rect(kCounterRect);
    counter->set_mouse_filter(MouseFilter::Ignore);
    // The same move again puts the counter after the shopkeeper and before the panel, so it stands
    // in front of him but not of the question.
    move_child(counter, child_count() - 2);
    // Connected here and not in the constructor because the handlers use crazy_ulbo_, which exists
    // only from this point on.
    for (Goods* goods : all_goods_) {
        goods->look_goods_signal.connect(this, [this](const CrazyUlboDialogDetailResource& line) {
            crazy_ulbo_->external_trigger_dialog(line);
        });
        goods->look_end_goods_signal.connect(this, [this] { crazy_ulbo_->external_trigger_dialog_end(); });
        goods->signal_pressed_this_goods.connect(
            this, [this](Goods* pressed) { confirm_goods_->appear_canvas_layer(pressed); });
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_start_menu_sound(this, false);
}

void StoreManager::switch_page() {
    // Read once before the loop, which changes the visibility of this very row. If it is visible,
    // indexes 2 and 3 are shown next, otherwise 0 and 1.
    const bool first = rows_[0]->visible();
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->set_visible(first ? i >= 2 : i < 2);
}

void StoreManager::_on_next_page_button_2_pressed() {
    switch_page();
}

// With two pages, back and forward are the same switch, so paging wraps around at both ends.
void StoreManager::_on_prev_page_button_pressed() {
    switch_page();
}

void StoreManager::_on_store_main_menu_button_pressed() {
    // Listeners hear of the exit before the save, so what they change in the game state at once
    // can still be part of it.
    siganl_exit_store.emit();
    Global* global = Global::singleton();
    if (SaveService* save = global ? global->save_service() : nullptr)
        save->save_now();
    SceneTree* scene_tree = tree();
    // As the current scene the store is replaced by the start menu. Otherwise it was opened within
    // another screen and only removes itself, leaving that screen as it is.
    if (scene_tree && scene_tree->current_scene() == this) {
        if (global)
            global->main_scene_registry().change_to(*scene_tree, MainScenes::StartMenu);
        return;
    }
    // Queued, not immediate, because this runs inside the pressed signal of one of the store's own
    // buttons.
    queue_free();
}

}  // namespace lk::game
