#pragma once
// PlantSunProducerBase: the family base of the sun producers (sunflower, twin sunflower, sun-shroom,
// gold bloom). It adds their "CreateSunComponent" with the numbers of the kind's "producer" family
// (sun_value, num_create_sun, first_interval and later_interval ranges in seconds) and wires the
// plant's speed product to it, so intervals follow slowing and freezing. A kind that keeps suns in
// the zombie-side mode (releases_on_bites) disables the timed production there for GameMode and hands
// out its store instead: one production per bite, what is left at its death. Each production plays the
// kind's "produce" clip (ProducerClips).
#include <string>

#include "game/character/components/create_sun_component.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class PlantSunProducerBase : public Plant000Base {
  public:
    PlantSunProducerBase(std::string name, PlantType plant_type, bool releases_on_bites);

    CreateSunComponent* create_sun_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void _be_zombie_eat_once_special(Character000Base* attack_zombie) override;
    void character_death() override;

  protected:
    // The suffix of the kind's clip names in its present form.
    virtual std::string clip_suffix() const { return {}; }

  private:
    bool releases_on_bites_;
};

}  // namespace lk::game
