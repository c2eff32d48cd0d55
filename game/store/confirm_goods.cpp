/*
 * Asks one purchase question at a time. appear_canvas_layer() stores the item and shows the panel;
 * both buttons and Escape end in answer(), which acts on the item, then clears it and hides the
 * panel.
 */
#include "game/store/confirm_goods.h"

#include "game/core/global_utils.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

ConfirmGoods::ConfirmGoods() : ModalFrame("ConfirmGoods", kPanelSize) {
    MenuLook::title(&panel(), "Title", "确认购买", {{0, 18}, {kPanelSize.x, 36}}, 24);
    message_ = MenuLook::text(&panel(), "Message", "", {{30, 62}, {kPanelSize.x - 60, 64}});
    message_->set_horizontal_alignment(HorizontalAlignment::Center);
    message_->set_autowrap(true);
    yes_ = MenuLook::button(&panel(), "Yes", "买下", {{50, 142}, {130, 44}});
    no_ = MenuLook::button(&panel(), "No", "再想想", {{220, 142}, {130, 44}});
    yes_->pressed.connect(this, [this] { answer(true); });
    no_->pressed.connect(this, [this] { answer(false); });
}

void ConfirmGoods::appear_canvas_layer(Goods* goods) {
    curr_goods_node_ = goods;
    if (goods)
        message_->set_text("花 $" + GlobalUtils::format_number_with_commas(goods->price) +
                           " 买下这件商品吗？");
    set_shown(true);
}

void ConfirmGoods::answer(bool yes) {
    // The reference is weak: if the item was destroyed while the question was open, get() gives
    // null and a yes merely closes the panel.
    if (Goods* goods = curr_goods_node_.get(); yes && goods)
        goods->comfirm_get_this_goods();
    curr_goods_node_.reset();
    set_shown(false);
}

}  // namespace lk::game
