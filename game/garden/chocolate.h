#pragma once
// Chocolate: taken from the toolbar and put back; it does nothing to plants. While in hand, any mouse
// button puts it back.
#include "game/garden/item_base.h"

namespace lk::game {

class Chocolate : public ItemBase {
  public:
    Chocolate();
    void _unhandled_input(InputEvent& event) override;

  protected:
    std::unique_ptr<ItemBase> make_copy() const override { return std::make_unique<Chocolate>(); }
};

}  // namespace lk::game
