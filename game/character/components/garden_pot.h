#pragma once
// GardenPot: what a garden plant's growth asks of the pot it stands in: whether it holds water (a water
// plant) and to glow while the plant is perfect. The garden's flower pot is the one implementation.
namespace lk::game {

class GardenPot {
  public:
    virtual ~GardenPot() = default;
    virtual bool is_water_pot() const = 0;
    virtual void plant_change_profect(bool is_perfect) = 0;
};

}  // namespace lk::game
