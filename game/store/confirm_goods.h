#pragma once
// ConfirmGoods: the store's modal question before a purchase: the item's name and price, yes and no.
// Yes buys the item (Goods::comfirm_get_this_goods); either answer forgets the item and hides the panel.
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "game/store/goods.h"
#include "game/ui/modal_frame.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class ConfirmGoods : public ModalFrame {
  public:
    static constexpr Vector2 kPanelSize{400.0, 210.0};

    ConfirmGoods();

    void appear_canvas_layer(Goods* goods);
    Goods* curr_goods_node() const { return curr_goods_node_.get(); }
    QRVButtonBase& yes_button() const { return *yes_; }
    QRVButtonBase& no_button() const { return *no_; }

  protected:
    void _on_escape() override { answer(false); }

  private:
    void answer(bool yes);

    Label* message_;
    QRVButtonBase* yes_;
    QRVButtonBase* no_;
    WeakRef<Goods> curr_goods_node_;
};

}  // namespace lk::game
