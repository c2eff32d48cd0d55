#pragma once
// ShovelSlot: the shovel's slot beside the seed bank ("UIShovel" under the card slot root), as the
// planting hand sees it: its picture comes back whenever the shovel leaves the hand. UIShovel
// implements it; the battle interface's maker puts it in place and the hand manager calls it.
namespace lk::game {

class ShovelSlot {
  public:
    virtual void ui_shovel_appear() = 0;

  protected:
    ~ShovelSlot() = default;
};

}  // namespace lk::game
