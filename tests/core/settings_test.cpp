// Settings: the switches and their change signals, loading and applying "config.ini" (volumes on the
// buses, the switches, the "on_config_update" event), saving it, and odd or damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "game/core/config_service.h"
#include "game/core/event_bus.h"
#include "game/core/sound_manager.h"
#include "game/core/user_manager.h"
#include "support/services_fixture.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;
using Switch = ConfigService::Switch;
using Bus = SoundManager::Bus;

// Boots the services for each test and records what ConfigService announces. GoogleTest makes a
// new fixture object for every test, so the counters and the signal record start out empty each
// time.
class SettingsTest : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Global& global = boot();
        // These pointers are borrowed from the booted services, and the fixture never deletes
        // them.
        users = global.user_manager();
        config = global.config_service();
        sound = SoundManager::singleton();
        // This handler and the signal handlers below capture the fixture and write to its members,
        // so they may run only while the fixture exists.
        EventBus::singleton()->subscribe(
            "on_config_update", {&listener, "count", [this](const VariantList&) { ++config_updates; }});
        // This signal has no argument, so true is stored merely as a mark that it came. For such
        // switches only the number of marks means something; the two HP label signals store the
        // value they carry.
        config->signal_change_disappear_spare_card_placeholder.connect(
            [this] { signals[Switch::disappear_spare_card_Placeholder].push_back(true); });
        config->signal_change_display_plant_HP_label.connect(
            [this](bool v) { signals[Switch::display_plant_HP_label].push_back(v); });
        config->signal_change_display_zombie_HP_label.connect(
            [this](bool v) { signals[Switch::display_zombie_HP_label].push_back(v); });
        config->signal_change_card_slot_top_mouse_focus.connect(
            [this] { signals[Switch::card_slot_top_mouse_focus].push_back(true); });
        config->signal_fog_is_static.connect([this] { signals[Switch::fog_is_static].push_back(true); });
        config->signal_track_bullet_mouse.connect(
            [this] { signals[Switch::track_bullet_mouse].push_back(true); });
    }

    // Creates the user only if needed, so it also works for one added beforehand, as "bob" is
    // below. It does not call load_and_apply_config, which tests do themselves once the file is in
    // place. The log is cleared last, so lines from setting up the user do not count in later
    // checks.
    void make_current(const std::string& name) {
        if (!users->has_user(name)) {
            ASSERT_EQ(users->add_user(name), "");
        }
        users->set_current_user(name);
        log.clear();
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is written out before the test goes on. A stream does not create folders, so the
    // user's folder must exist first.
    void write(const std::string& text, const std::string& user = "anna") const {
        std::ofstream(path(user + "/config.ini")) << text;
    }
    // Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value.
    IniFile read(const std::string& user = "anna") const {
        IniFile ini;
        EXPECT_TRUE(ini.load(path(user + "/config.ini")));
        return ini;
    }
    // Sums over all switches, so a signal sent for the wrong switch is counted too. Empty records,
    // which looking up a switch with [] can create, add nothing.
    size_t signal_count() const {
        size_t n = 0;
        for (const auto& [which, seen] : signals)
            n += seen.size();
        return n;
    }

    Node listener;
    UserManager* users = nullptr;
    ConfigService* config = nullptr;
    SoundManager* sound = nullptr;
    int config_updates = 0;
    std::map<Switch, std::vector<bool>> signals;
};

TEST_F(SettingsTest, EachSwitchSignalsOnlyARealChange) {
    struct Expect {
        Switch which;
        bool has_signal;
        // True for the two signals that pass the new value, whose recorded values can then be
        // compared and not just counted.
        bool carries_value;
    };
    const Expect expectations[] = {
        {Switch::auto_collect_sun, false, false},
        {Switch::auto_collect_coin, false, false},
        {Switch::disappear_spare_card_Placeholder, true, false},
        {Switch::display_plant_HP_label, true, true},
        {Switch::display_zombie_HP_label, true, true},
        {Switch::card_slot_top_mouse_focus, true, false},
        {Switch::fog_is_static, true, false},
        {Switch::plant_be_shovel_front, false, false},
        {Switch::open_all_level, false, false},
        {Switch::track_bullet_mouse, true, false},
        {Switch::endless_suns, false, false},
        {Switch::endless_cooling, false, false},
        {Switch::success, false, false},
    };
    // Forces a newly added switch to be given a row here, with its signal behaviour stated.
    ASSERT_EQ(std::size(expectations), ConfigService::kSwitchCount);
    for (const Expect& e : expectations) {
        const ConfigService::SwitchInfo& info = ConfigService::switches()[size_t(e.which)];
        SCOPED_TRACE(std::string(info.name));
        // Read before the first set() of the round, so it sees the value the booted service
        // started with. Only plant_be_shovel_front starts as true.
        EXPECT_EQ(config->get(e.which), e.which == Switch::plant_be_shovel_front) << "its default";
        signals.clear();
        config->set(e.which, info.default_value);
        EXPECT_EQ(signal_count(), 0u) << "the same value";
        config->set(e.which, !info.default_value);
        EXPECT_EQ(config->get(e.which), !info.default_value);
        // Repeating the value must stay silent. For fog_is_static the four calls pass false, true,
        // true, false, which makes two real changes and so two signals.
        config->set(e.which, !info.default_value);
        config->set(e.which, info.default_value);
        if (!e.has_signal) {
            // Checks the total and not this switch's own record, because such a switch has no
            // handler here and could only show up by raising another switch's signal.
            EXPECT_EQ(signal_count(), 0u);
            continue;
        }
        ASSERT_EQ(signals[e.which].size(), 2u) << "once per change";
        if (e.carries_value) {
            EXPECT_EQ(signals[e.which], (std::vector<bool>{!info.default_value, info.default_value}));
        }
    }
}

TEST_F(SettingsTest, LoadingAppliesTheFileAndPublishesTheEvent) {
    make_current("anna");
    // Each of the three switches is given the opposite of its default, so every one of them really
    // changes on loading.
    write(
        "[audio]\nmaster = 0.8\nbgm = 0.25\nsfx = 0.125\n"
        "[user_control]\nfog_is_static = true\ndisplay_plant_HP_label = true\nplant_be_shovel_front = "
        "false\n");
    config->load_and_apply_config();
    EXPECT_NEAR(sound->get_volum(Bus::MASTER), 0.8, 1e-9);
    EXPECT_NEAR(sound->get_volum(Bus::BGM), 0.25, 1e-9);
    EXPECT_NEAR(sound->get_volum(Bus::SFX), 0.125, 1e-9);
    EXPECT_TRUE(config->get(Switch::fog_is_static));
    EXPECT_FALSE(config->get(Switch::plant_be_shovel_front));
    EXPECT_EQ(signals[Switch::fog_is_static].size(), 1u);
    EXPECT_EQ(signals[Switch::display_plant_HP_label], std::vector<bool>{true});
    // One event for the whole load, not one for each value applied.
    EXPECT_EQ(config_updates, 1);

    // Only the signal record is cleared. config_updates runs on, which is why the second load is
    // expected to bring it to 2.
    signals.clear();
    config->load_and_apply_config();
    EXPECT_EQ(signal_count(), 0u) << "the same file again changes nothing";
    EXPECT_EQ(config_updates, 2) << "but the event comes again";
}

TEST_F(SettingsTest, AProfileWithoutAFileGetsTheDefaults) {
    make_current("anna");
    // Volume and switches are first moved off their defaults, so the checks show that loading puts
    // values back and does not merely leave them alone.
    sound->set_volume(Bus::MASTER, 0.1);
    config->set(Switch::plant_be_shovel_front, false);
    config->set(Switch::endless_suns, true);
    config->load_and_apply_config();
    EXPECT_NEAR(sound->get_volum(Bus::MASTER), 1.0, 1e-9);
    EXPECT_NEAR(sound->get_volum(Bus::BGM), 0.5, 1e-9);
    EXPECT_NEAR(sound->get_volum(Bus::SFX), 0.5, 1e-9);
    EXPECT_TRUE(config->get(Switch::plant_be_shovel_front));
    EXPECT_TRUE(config->get(Switch::endless_suns)) << "unstored switches are left alone";
    EXPECT_EQ(config_updates, 1);
    // A missing file is a normal case and must not be logged as an error.
    EXPECT_EQ(log.error_count(), 0);
}

TEST_F(SettingsTest, OddValuesAreClampedOrTakeTheirDefault) {
    make_current("anna");
    // Numbers out of range are clamped, 2.5 to 1.0 and -1 to 0.0. Values of the wrong type give
    // way to the default: "loud" becomes 0.5, and neither the number 1 nor the bare word yes turns
    // a switch on.
    write(
        "[audio]\nmaster = 2.5\nbgm = -1\nsfx = \"loud\"\n[user_control]\nfog_is_static = 1\nopen_all_level "
        "= "
        "yes\n");
    config->load_and_apply_config();
    EXPECT_NEAR(sound->get_volum(Bus::MASTER), 1.0, 1e-9);
    EXPECT_EQ(sound->get_volum(Bus::BGM), 0.0);
    EXPECT_NEAR(sound->get_volum(Bus::SFX), 0.5, 1e-9);
    EXPECT_FALSE(config->get(Switch::fog_is_static));
    EXPECT_FALSE(config->get(Switch::open_all_level));
    EXPECT_TRUE(log.has(LogLevel::Warning, "sfx"));
    EXPECT_TRUE(log.has(LogLevel::Warning, "open_all_level"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheDefaultsApply) {
    make_current("anna");
    // The quote is never closed, so the file cannot be parsed.
    write("[audio]\nmaster = \"0.2\n");
    // Tells the outcomes apart: 0.3 would mean the old volume stayed, 0.2 that the broken line was
    // used, and 1.0 that the default was applied.
    sound->set_volume(Bus::MASTER, 0.3);
    config->load_and_apply_config();
    EXPECT_NEAR(sound->get_volum(Bus::MASTER), 1.0, 1e-9);
    EXPECT_TRUE(log.has(LogLevel::Error, "config.ini"));
    // The damaged file no longer stands under its name, so the next load would meet a missing file
    // and not the same error again.
    EXPECT_FALSE(path_exists(path("anna/config.ini")));
    EXPECT_EQ(config_updates, 1);
}

TEST_F(SettingsTest, SavingWritesTheBusesAndTheStoredSwitches) {
    make_current("anna");
    sound->set_volume(Bus::BGM, 0.3);
    config->set(Switch::auto_collect_coin, true);
    config->set(Switch::endless_cooling, true);
    config->save_config();
    const IniFile ini = read();
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"audio", "user_control"}));
    EXPECT_NEAR(ini.get_value("audio", "bgm").to_real(), 0.3, 1e-9);
    EXPECT_NEAR(ini.get_value("audio", "master").to_real(), 1.0, 1e-9);
    EXPECT_EQ(ini.get_value("user_control", "auto_collect_coin"), Variant(true));
    // This switch was never touched, so values still at their default are written as well.
    EXPECT_EQ(ini.get_value("user_control", "plant_be_shovel_front"), Variant(true));
    // Thirteen switches less the three that are not stored, endless_suns, endless_cooling and
    // success, leave ten.
    EXPECT_EQ(ini.section_keys("user_control").size(), 10u);
    EXPECT_FALSE(ini.has_key("user_control", "endless_cooling"));

    // Moves both values away from what was saved, so the checks after loading can only pass if the
    // values came from the file.
    sound->set_volume(Bus::BGM, 0.9);
    config->set(Switch::auto_collect_coin, false);
    config->load_and_apply_config();
    EXPECT_NEAR(sound->get_volum(Bus::BGM), 0.3, 1e-9);
    EXPECT_TRUE(config->get(Switch::auto_collect_coin));
}

TEST_F(SettingsTest, UnstoredSwitchesLastAcrossAProfileSwitch) {
    make_current("anna");
    config->set(Switch::endless_suns, true);
    config->set(Switch::success, true);
    ASSERT_EQ(users->add_user("bob"), "");
    make_current("bob");
    Global::singleton()->reload_session_for_current_user();
    // Reads through the pointer taken in SetUp, so reloading the session has to keep the same
    // ConfigService object.
    EXPECT_TRUE(config->get(Switch::endless_suns));
    EXPECT_TRUE(config->get(Switch::success));
}

// No user is made current here, so loading must not even publish the event, and saving must leave
// the root folder without a single entry.
TEST_F(SettingsTest, WithoutAProfileNothingHappens) {
    config->load_and_apply_config();
    config->save_config();
    EXPECT_EQ(config_updates, 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 0);
}

TEST_F(SettingsTest, AFailedWriteIsReported) {
    make_current("anna");
    // A folder in the place of the file makes the write fail without any change to access rights.
    fs::create_directories(path("anna/config.ini"));
    config->save_config();
    // The message text is matched as written, so rewording it in the service means changing it
    // here too.
    EXPECT_TRUE(log.has(LogLevel::Error, "❌ 设置写入失败"));
}

}  // namespace
}  // namespace lk::game
