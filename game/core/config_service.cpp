/*
 * Keeps the player's switches in memory and moves them, with the volumes, to and from the current
 * profile's settings file. Loading sends the volumes to SoundManager and passes each stored switch
 * through set, which signals only real changes, and then announces the update on the event bus.
 * Saving reads the volumes back from SoundManager, so this class holds no copy of them. Without a
 * current profile, loading and saving do nothing.
 */
#include "game/core/config_service.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "game/core/damaged_file.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/core/user_manager.h"

namespace lk::game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAudioSection = "audio";
constexpr std::string_view kSwitchSection = "user_control";

struct Volume {
    std::string_view key;
    SoundManager::Bus bus;
    double default_value;
};

// The keys are the names in the settings file: renaming one makes values already saved under the
// old name go unread.
constexpr Volume kVolumes[] = {
    {"master", SoundManager::Bus::MASTER, 1.0},
    {"bgm", SoundManager::Bus::BGM, 0.5},
    {"sfx", SoundManager::Bus::SFX, 0.5},
};

using S = ConfigService::Switch;

// The last two columns are the default and whether the switch is stored. The three that end in
// false are neither read nor written, so they keep their value when another profile's settings are
// loaded.
constexpr std::array<ConfigService::SwitchInfo, ConfigService::kSwitchCount> kSwitches = {{
    {S::auto_collect_sun, "auto_collect_sun", false, true},
    {S::auto_collect_coin, "auto_collect_coin", false, true},
    {S::disappear_spare_card_Placeholder, "disappear_spare_card_Placeholder", false, true},
    {S::display_plant_HP_label, "display_plant_HP_label", false, true},
    {S::display_zombie_HP_label, "display_zombie_HP_label", false, true},
    {S::card_slot_top_mouse_focus, "card_slot_top_mouse_focus", false, true},
    {S::fog_is_static, "fog_is_static", false, true},
    {S::plant_be_shovel_front, "plant_be_shovel_front", true, true},
    {S::open_all_level, "open_all_level", false, true},
    {S::track_bullet_mouse, "track_bullet_mouse", false, true},
    {S::endless_suns, "endless_suns", false, false},
    {S::endless_cooling, "endless_cooling", false, false},
    {S::success, "success", false, false},
}};

// The current profile's settings file, or an error (reported, or no profile).
Result<fs::path> config_path() {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    if (!users || users->curr_user_name().empty())
        return Error{"no current profile"};
    return users->user_file(users->curr_user_name(), ConfigService::kConfigFileName);
}

// Missing: empty. Damaged: reported, set aside, empty.
IniFile read_config(const fs::path& path) {
    IniFile ini;
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone counts as present and
    // goes on to load instead of passing for a missing file.
    if (!fs::exists(fs::symlink_status(path, ec)))
        return ini;
    if (Status loaded = ini.load(path); !loaded) {
        DamagedFile::set_aside(path, loaded.error());
        // Drops whatever was read before the failure, so the defaults apply to every key and not
        // just to some.
        ini.clear();
    }
    return ini;
}

double read_volume(const IniFile& ini, const Volume& v, const fs::path& path) {
    const Variant value = ini.get_value(kAudioSection, v.key, v.default_value);
    const double linear = value.to_real(NAN);
    // NaN has to be caught before the clamp, which cannot bring it into range. Numbers outside the
    // range are corrected silently: 1.7 becomes 1.0 and -0.2 becomes 0.0. A text value for bgm
    // gives the warning and 0.5.
    if (!value.is_number() || std::isnan(linear)) {
        print_warning(path.filename().string() + ": [audio] " + std::string(v.key) + " = " +
                      value.to_string() + " is no volume; " + std::to_string(v.default_value) + " is used");
        return v.default_value;
    }
    return std::clamp(linear, 0.0, 1.0);
}

bool read_switch(const IniFile& ini, const ConfigService::SwitchInfo& info, const fs::path& path) {
    const Variant value = ini.get_value(kSwitchSection, info.name, info.default_value);
    if (const bool* b = value.get_bool())
        return *b;
    print_warning(path.filename().string() + ": [user_control] " + std::string(info.name) + " = " +
                  value.to_string() + " is no truth value; " + (info.default_value ? "true" : "false") +
                  " is used");
    return info.default_value;
}

}  // namespace

const std::array<ConfigService::SwitchInfo, ConfigService::kSwitchCount>& ConfigService::switches() {
    return kSwitches;
}

// The defaults are written directly and not through set, so construction emits no signals. Slots
// are indexed by the switch's enum value, not by its position in the table.
ConfigService::ConfigService() : Node("ConfigService") {
    for (const SwitchInfo& info : kSwitches)
        values_[size_t(info.which)] = info.default_value;
}

void ConfigService::set(Switch which, bool value) {
    bool& slot = values_[size_t(which)];
    // Setting an unchanged value ends here, so reloading the same settings does not make listeners
    // rebuild anything.
    if (slot == value)
        return;
    // Stored before the signals go out, because several of them carry no value and their handlers
    // can only ask for the new one.
    slot = value;
    switch (which) {
        case S::disappear_spare_card_Placeholder:
            signal_change_disappear_spare_card_placeholder.emit();
            break;
        case S::display_plant_HP_label:
            signal_change_display_plant_HP_label.emit(value);
            break;
        case S::display_zombie_HP_label:
            signal_change_display_zombie_HP_label.emit(value);
            break;
        case S::card_slot_top_mouse_focus:
            signal_change_card_slot_top_mouse_focus.emit();
            break;
        case S::fog_is_static:
            signal_fog_is_static.emit();
            break;
        case S::track_bullet_mouse:
            signal_track_bullet_mouse.emit();
            break;
        // The other switches have no signal of their own; code that uses them has to read the
        // current value.
        default:
            break;
    }
}

// A missing or damaged file still runs through all the stored entries with their defaults, so
// nothing stored stays behind from the profile loaded before.
void ConfigService::load_and_apply_config() {
    auto path = config_path();
    if (!path)
        return;
    const IniFile ini = read_config(*path);
    if (SoundManager* sound = SoundManager::singleton()) {
        for (const Volume& v : kVolumes)
            sound->set_volume(v.bus, read_volume(ini, v, *path));
    }
    for (const SwitchInfo& info : kSwitches) {
        if (info.stored)
            set(info.which, read_switch(ini, info, *path));
    }
    // Pushed last, so listeners find volumes and switches already in place.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kOnConfigUpdate);
}

void ConfigService::save_config() {
    auto path = config_path();
    if (!path)
        return;
    // Starts from an empty file instead of the saved one, so keys that are not in the two tables
    // are gone after a save. Without a SoundManager the audio section is left out and the next
    // load uses the default volumes.
    IniFile ini;
    if (const SoundManager* sound = SoundManager::singleton()) {
        for (const Volume& v : kVolumes)
            ini.set_value(kAudioSection, v.key, sound->get_volum(v.bus));
    }
    for (const SwitchInfo& info : kSwitches) {
        if (info.stored)
            ini.set_value(kSwitchSection, info.name, get(info.which));
    }
    // A damaged file that could not be copied aside is left as it is for this run, since saving
    // would destroy the only copy. This is tested before anything on disk is touched.
    if (DamagedFile::is_held(*path)) {
        print_error("❌ 设置未写入：" + path->string() + " 已损坏且未能另存副本，本次运行不覆盖它");
        return;
    }
    // One status carries both steps: the save is tried only if the folder is there, and the
    // message below reports whichever failed.
    Status written = make_dirs(path->parent_path());
    if (written)
        written = ini.save(*path);
    if (!written)
        print_error("❌ 设置写入失败：无法写入文件 " + path->string() + "（" + written.error() + "）");
}

}  // namespace lk::game
