#pragma once
// GardenManager: the garden screen. It shows one page at a time (greenhouse, mushroom garden or
// aquarium, each kind as many pages as the profile owns), steps through every owned page with its next
// button, puts waiting plants (curr_num_new_garden_plant) into the empty cells of a greenhouse page as
// sprouts, binds the toolbar's eight buttons to the eight tools, opens the store over the garden, drops
// the plants' coins, and writes the page on show and the wheelbarrow into the profile's garden data
// (GardenSaveData) whenever a page is left and whenever the waiting count or the coins change with it,
// so an autosave never stores the one without the other.
//
// A tool in hand is put back, silently, before the page changes or the store opens. Game thread.
#include <array>

#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "game/core/garden_screen.h"
#include "game/garden/chocolate.h"
#include "game/garden/garden_bg_page.h"
#include "game/garden/garden_glove.h"
#include "game/garden/item_plant_need_base.h"
#include "game/garden/money_sign.h"
#include "game/garden/ui_item_button.h"
#include "game/garden/watering_can.h"
#include "game/garden/wheel_barrow.h"
#include "game/manager/dim_coin.h"
#include "game/ui/coin_bank_label.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class GlobalGameState;

class GardenManager : public Control, public GardenScreen {
  public:
    static constexpr std::string_view kMusic = "res://assets/audio/BGM/garden.mp3";
    static constexpr size_t kToolCount = 8;

    GardenManager();
    static void register_scenes(SceneLibrary& library);

    E_GardenBgType curr_bg_type = E_GardenBgType::GreenHouse;
    int64_t curr_page = 0;

    bool is_green_house_on_show() const override { return curr_bg_type == E_GardenBgType::GreenHouse; }

    GardenBgPage* page() const { return page_.get(); }
    UiItemButton& item_button(size_t i) const { return *buttons_[i]; }
    ItemBase& tool(size_t i) const { return *tools_[i]; }
    GardenGlove& glove() const { return *glove_; }
    WheelBarrow& wheel_barrow() const { return *wheel_barrow_; }
    MoneySign& money_sign() const { return *money_sign_; }
    const Label& waiting_label() const { return *waiting_label_; }
    const Label& page_label() const { return *page_label_; }
    const Label& kind_label() const { return *kind_label_; }
    QRVButtonBase& next_button() const { return *next_button_; }
    QRVButtonBase& store_key() const { return *store_key_; }
    QRVButtonBase& return_button() const { return *return_button_; }
    CoinBankLabel& coin_bank_label() const { return *coin_bank_label_; }
    Node& coins() const { return *coins_; }
    CanvasLayer& store_layer() const { return *store_layer_; }

    void _ready() override;

    void init_new_page();
    void save_curr_page_data();
    void _on_next_pressed();
    void _on_store_enter_key_pressed();
    void _update_back_from_store();
    void _on_return_start_menu_pressed();
    void on_button_ui_item(ItemBase& item);

  private:
    GlobalGameState* state() const;
    void update_counters();
    void update_waiting_label();
    void put_back_tool_in_hand();
    void free_page();

    WeakRef<GardenBgPage> page_;
    std::array<UiItemButton*, kToolCount> buttons_{};
    std::array<ItemBase*, kToolCount> tools_{};
    GardenGlove* glove_;
    WheelBarrow* wheel_barrow_;
    MoneySign* money_sign_;
    WeakRef<ItemBase> curr_item_;
    Label* waiting_label_;
    Label* page_label_;
    Label* kind_label_;
    QRVButtonBase* next_button_;
    QRVButtonBase* store_key_;
    QRVButtonBase* return_button_;
    CoinBankLabel* coin_bank_label_;
    Node2D* coins_;
    DIM_Coin* dim_coin_;
    CanvasLayer* store_layer_;
};

}  // namespace lk::game
