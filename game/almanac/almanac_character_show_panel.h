#pragma once
// AlmanacCharacterShowPanel: the almanac's right-hand page for one kind: its figure standing on the
// ground picture of its entry, its name, description, parameter rows, hint and introduction, and for a
// plant its sun cost and cool-down. The figure is the kind's own scene made in its show mode; a kind
// whose scene or rig is not there yet shows the "not yet seen" card instead. One figure at a time: the
// one shown before is freed.
#include <array>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/character/character_000_base.h"
#include "game/core/character_kinds.h"
#include "game/core/global_read_data.h"

namespace lk::game {

class AlmanacCharacterShowPanel : public Control {
  public:
    static constexpr size_t kParameterRows = 4;
    static constexpr Vector2 kSize{330.0, 520.0};
    // In the ground picture's frame.
    static constexpr Vector2 kPlantAt{100.0, 120.0};
    static constexpr Vector2 kCobCannonAt{60.0, 130.0};
    static constexpr Vector2 kZombieAt{100.0, 166.0};
    static constexpr Vector2 kGargantuarAt{100.0, 200.0};

    AlmanacCharacterShowPanel();

    void almanac_update_plant_panel(PlantType kind);
    void almanac_update_zombie_panel(ZombieType kind);

    // The figure shown, or null (none yet, or the "not yet seen" card).
    Character000Base* show_character() const { return show_character_.get(); }
    bool not_seen_shown() const { return not_seen_->visible(); }
    const Label& name_label() const { return *name_; }
    // The i-th parameter row's "Key" and "Value" labels; the row hidden when the entry has fewer.
    const Control& parameter_row(size_t i) const { return *rows_[i]; }
    const Label& parameter_value(size_t i) const { return *values_[i]; }
    const Label& parameter_key(size_t i) const { return *keys_[i]; }
    const Control& cost_row() const { return *cost_row_; }
    const Label& cost_value() const { return *cost_; }
    const Label& cool_value() const { return *cool_; }
    const Label& hint_label() const { return *hint_; }

  private:
    // The ground, texts and rows of the entry (a kind without one keeps the page as it was).
    void show_entry(const AlmanacEntry* entry);
    // Shows the figure at the point, or the "not yet seen" card when none could be made.
    void show_figure(std::unique_ptr<Character000Base> figure, Vector2 at);

    TextureRect* ground_;
    TextureRect* not_seen_;
    Label* name_;
    Label* description_;
    std::array<Control*, kParameterRows> rows_{};
    std::array<Label*, kParameterRows> keys_{};
    std::array<Label*, kParameterRows> values_{};
    Control* cost_row_;
    Label* cost_;
    Label* cool_;
    Label* hint_;
    Label* introduction_;
    WeakRef<Character000Base> show_character_;
};

}  // namespace lk::game
