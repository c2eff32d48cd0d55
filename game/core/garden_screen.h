#pragma once
// GardenScreen: what the garden screen tells the characters in it, which cannot include the screen
// itself: whether the page on show is the greenhouse (plants that sleep by day sleep there). A
// character finds it among its ancestors.
namespace lk::game {

class GardenScreen {
  public:
    virtual ~GardenScreen() = default;
    virtual bool is_green_house_on_show() const = 0;
};

}  // namespace lk::game
