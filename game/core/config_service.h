#pragma once
// ConfigService: the player's settings, a child service of Global. Three volumes and ten gameplay
// switches are stored per profile in "config.ini"; three more switches live in memory only and keep their
// values across a profile switch. It reaches the current profile through Global, the bus volumes through
// SoundManager and publishes "on_config_update" on the EventBus.
//
//   [audio]         master, bgm, sfx: the linear bus volumes (defaults 1.0, 0.5, 0.5), read back from the
//                   buses when saving; a value read is clamped to 0..1, a non-number takes the default
//   [user_control]  the ten stored switches by name (a non-truth value takes the default)
//
// Six switches announce each real change (after the new value is in place) by a signal of their own;
// the two hit-point signals carry the new value. Loading sets every stored switch (signalling the ones
// that change) and then publishes "on_config_update", also when nothing changed. A damaged file is
// reported and set aside (DamagedFile) and the defaults apply; every write is atomic, and a failed one is
// reported on the error log.
//
// The operations start-up calls are virtual, so that tests of the start-up can stand in for them.
#include <array>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace lk::game {

class ConfigService : public Node {
  public:
    static constexpr std::string_view kConfigFileName = "config.ini";

    // The switches, named as the game and the file name them.
    enum class Switch {
        auto_collect_sun,
        auto_collect_coin,
        disappear_spare_card_Placeholder,
        display_plant_HP_label,
        display_zombie_HP_label,
        card_slot_top_mouse_focus,
        fog_is_static,
        plant_be_shovel_front,
        open_all_level,
        track_bullet_mouse,
        // not stored
        endless_suns,
        endless_cooling,
        success,
    };
    static constexpr size_t kSwitchCount = size_t(Switch::success) + 1;

    struct SwitchInfo {
        Switch which;
        std::string_view name;  // also the key in [user_control]
        bool default_value;
        bool stored;
    };
    // In the order of the file, which is the order of Switch.
    static const std::array<SwitchInfo, kSwitchCount>& switches();

    ConfigService();

    bool get(Switch which) const { return values_[size_t(which)]; }
    // Emits the switch's signal, if it has one, when the value changes.
    void set(Switch which, bool value);

    // Loads and applies the current profile's file; nothing without a current profile.
    virtual void load_and_apply_config();
    // Writes the current profile's file afresh; nothing without a current profile.
    void save_config();

    Signal<> signal_change_disappear_spare_card_placeholder;
    Signal<bool> signal_change_display_plant_HP_label;
    Signal<bool> signal_change_display_zombie_HP_label;
    Signal<> signal_change_card_slot_top_mouse_focus;
    Signal<> signal_fog_is_static;
    Signal<> signal_track_bullet_mouse;  // nobody listens

  private:
    std::array<bool, kSwitchCount> values_{};
};

}  // namespace lk::game
