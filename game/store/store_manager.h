#pragma once
// StoreManager: the store screen. The shopkeeper stands at his counter for the whole visit (a stay-on
// dialog): after his opening lines he comments on the item under the mouse. The shelf has two pages of
// two rows; an item pressed opens the confirmation panel. The profile is saved when the store opens and
// when it is left; leaving returns to the start menu when the store is the current screen, otherwise
// (opened inside another screen) frees it.
#include <vector>

#include <array>
#include "engine/core/signal.h"
#include "engine/scene/scene_library.h"

#include "engine/ui/h_box_container.h"
#include "game/crazy_ulbo/crazy_ulbo.h"
#include "game/store/confirm_goods.h"
#include "game/store/goods.h"

namespace lk::game {

class StoreManager : public Control {
  public:
    static constexpr std::string_view kDialog = "resources/crazy_ulbo_dialog/store_visit";

    StoreManager();
    static void register_scene(SceneLibrary& library);

    void _ready() override;

    void _on_store_main_menu_button_pressed();
    void _on_next_page_button_2_pressed();
    void _on_prev_page_button_pressed();

    CrazyUlbo& crazy_ulbo() const { return *crazy_ulbo_; }
    ConfirmGoods& confirm_goods() const { return *confirm_goods_; }
    const std::vector<Goods*>& all_goods() const { return all_goods_; }
    // Rows 1 and 2 make the first page, rows 3 and 4 the second.
    Control& row(size_t i) const { return *rows_[i]; }

    Signal<> siganl_exit_store;

  private:
    void switch_page();
    template <class Kind, class... A>
    void put(size_t row, A&&... args);

    CrazyUlbo* crazy_ulbo_ = nullptr;
    ConfirmGoods* confirm_goods_;
    std::vector<Goods*> all_goods_;
    std::array<HBoxContainer*, 4> rows_{};
};

}  // namespace lk::game
