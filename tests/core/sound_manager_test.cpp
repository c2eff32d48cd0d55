// The sound manager on the recording audio backend, with the sounds the build rendered: the effect
// window, the pool, music with its drum layer, the shopkeeper's voice, rain, pausing, menus, volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_db.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "game/core/random_source.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_tables.h"
#include "support/services_fixture.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;
using Bus = SoundManager::Bus;

// Adds the sound manager to the services fixture. Of the recording backend, starts() is the
// growing history of everything begun, while voices() holds just what is sounding now; the tests
// compare the two to tell a dropped sound from one that was cut or has ended.
class SoundManagerTest : public test::ServicesTest {
  protected:
    // The base fixture is set up and booted before the manager is fetched. The log is emptied
    // last, so the error counts in the tests leave out whatever start-up reported.
    void SetUp() override {
        ServicesTest::SetUp();
        boot();
        sound = SoundManager::singleton();
        log.clear();
    }

    // The file names (without folder and extension) started so far, in order.
    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const auto& s : null->starts())
            names.push_back(s.path.stem().string());
        return names;
    }
    // Runs physics ticks until the effect window has just been emptied.
    void next_window() { driver.step_physics(SoundManager::kWindowTicks - int(tree.physics_frames() % 25)); }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, AFileStartsOncePerWindowOf25Ticks) {
    // The ticks counted below are right only if the test begins on a window boundary. From there
    // tick 24 is still in the first window and tick 25 opens the next.
    ASSERT_EQ(tree.physics_frames() % 25, 0u);
    sound->play_other_SFX("tap");
    driver.step_physics(24);
    sound->play_other_SFX("tap");
    EXPECT_EQ(started(), std::vector<std::string>{"tap"}) << "dropped inside the window";
    // The window is kept per file: "bleep" starts although "tap" has just been dropped.
    sound->play_other_SFX("bleep");
    driver.step_physics(1);
    sound->play_other_SFX("tap");
    EXPECT_EQ(started(), (std::vector<std::string>{"tap", "bleep", "tap"})) << "the window was emptied";
    // Dropping a repeat is normal behaviour and is not logged as an error.
    EXPECT_EQ(log.error_count(), 0);
}

TEST_F(SoundManagerTest, KeysThatShareAFileShareTheWindow) {
    struct Pair {
        const char* first;
        bool first_character;
        const char* second;
        bool second_character;
    };
    // The flags say which table a key is looked up in, since "limbs_pop" stands in both. That pair
    // shows that the window goes by file, across tables. The last pair is simply one key played
    // twice.
    const Pair pairs[] = {
        {"start", false, "awooga", false},
        {"boss_spawn", true, "boss_head_enter", true},
        {"limbs_pop", false, "limbs_pop", true},
        {"Throw1", true, "Throw1", true},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.first) + " then " + p.second);
        next_window();
        const size_t before = null->starts().size();
        // The character call reports success through the player it returns. The other call returns
        // nothing, so success is read from the history having grown past before. That only tells
        // something for the first sound, which is why the second is judged by the count alone.
        auto play = [&](const char* key, bool character) {
            return character ? sound->play_character_SFX(key) != nullptr
                             : (sound->play_other_SFX(key), null->starts().size() > before);
        };
        EXPECT_TRUE(play(p.first, p.first_character));
        const size_t after_first = null->starts().size();
        play(p.second, p.second_character);
        EXPECT_EQ(null->starts().size(), after_first) << "the second is dropped";
    }
}

TEST_F(SoundManagerTest, APeaImpactAndTheGloomShroomCollideOnlyOnTheSameSplat) {
    // A fixed seed makes the 60 pairs of random picks the same on each run, so the bounds at the
    // end cannot fail by chance.
    RandomSource::global().set_seed(7);
    std::set<std::string> picked;
    int dropped = 0;
    for (int trial = 0; trial < 60; ++trial) {
        next_window();
        const size_t before = null->starts().size();
        sound->play_bullet_attack_SFX(SoundManager::TypeBulletSFX::Pea);
        sound->play_other_SFX("gloom_shroom");
        // The window has just been emptied, so the first sound has to start whichever splat it
        // picks; only the second can be dropped.
        ASSERT_GE(null->starts().size(), before + 1);
        const auto& first = null->starts()[before].path;
        picked.insert(first.stem().string());
        if (null->starts().size() == before + 1)
            ++dropped;
        else
            EXPECT_NE(null->starts()[before + 1].path, first) << "a second start is another splat";
    }
    // Both calls choose from the same three files. Two independent picks agree one time in three,
    // about 20 drops in 60, and the bounds leave wide room around that.
    EXPECT_EQ(picked, (std::set<std::string>{"splat", "splat2", "splat3"})) << "picked uniformly from three";
    EXPECT_GT(dropped, 5);
    EXPECT_LT(dropped, 40);
}

TEST_F(SoundManagerTest, ThePoolGrowsOnlyWhenEveryPlayerIsBusy) {
    // Fourteen sounds of a file each, no two the same, that last between 0.3 and 3 seconds.
    std::vector<std::string_view> keys;
    std::set<std::string_view> files;
    for (const SoundTables::Entry& e : SoundTables::other_entries()) {
        // The stream is loaded just to learn its length. Keys with several files are passed over,
        // since their random pick would make it uncertain which file plays. files.insert comes
        // last in the condition, so a file is marked as taken only when its key has passed every
        // other test.
        const Ref<AudioStream> s = server.load_stream(e.files[0]);
        if (e.files.size() == 1 && keys.size() < 14 && s && s->length() > 0.3 && s->length() < 3.0 &&
            files.insert(e.files[0]).second)
            keys.push_back(e.key);
    }
    ASSERT_EQ(keys.size(), 14u);
    for (size_t i = 0; i < 4; ++i)
        sound->play_other_SFX(keys[i]);
    EXPECT_EQ(sound->sfx_bullet_pool().size(), 4u);
    // One frame is far less than the 0.3 s minimum, so the first four players are still busy and
    // cannot be taken for the next ten sounds.
    run_frames(1);
    for (size_t i = 4; i < 14; ++i)
        sound->play_other_SFX(keys[i]);
    EXPECT_EQ(sound->sfx_bullet_pool().size(), 14u) << "ten at once beside four: ten new players";
    for (AudioStreamPlayer* p : sound->sfx_bullet_pool())
        EXPECT_EQ(p->bus(), "SFX");

    // 600 frames are ten seconds, well beyond the 3 s limit on the chosen sounds, so all fourteen
    // players are idle by then.
    run_frames(60 * 10);  // all of them over
    for (size_t i = 0; i < 14; ++i)
        sound->play_other_SFX(keys[i]);
    EXPECT_EQ(sound->sfx_bullet_pool().size(), 14u) << "idle players are used again, and never freed";
}

TEST_F(SoundManagerTest, PlayCharacterSfxGivesThePlayerOrNone) {
    AudioStreamPlayer* first = sound->play_character_SFX("Puff");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->playing());
    // The repeat falls in the same window and gives null, so a caller that wants to use the player
    // has to check for it first.
    EXPECT_EQ(sound->play_character_SFX("Puff"), nullptr);
}

// Each of the five calls asks for something its table lacks: a key of another table, an unknown
// key, the Null bullet type, a number cast to the enum, and an unknown line. Each adds exactly one
// error to the log and starts nothing.
TEST_F(SoundManagerTest, AKeyNotInItsTableIsReportedAndPlaysNothing) {
    EXPECT_EQ(sound->play_character_SFX("tap"), nullptr) << "an other-sound key is no character key";
    sound->play_other_SFX("no_such_sound");
    sound->play_bullet_attack_SFX(SoundManager::TypeBulletSFX::Null);
    sound->play_be_attack_SFX(SoundManager::TypeBeAttackSFX(7));
    sound->play_crazy_ulbo_SFX("crazyulbowhisper");
    EXPECT_TRUE(null->starts().empty());
    EXPECT_EQ(log.error_count(), 5);
}

TEST_F(SoundManagerTest, TheShopkeeperCutsTheLineStillPlaying) {
    sound->play_crazy_ulbo_SFX("crazyulboextralong");
    // Six frames are a tenth of a second, so the long line is still sounding when the next one
    // cuts it.
    run_frames(6);
    sound->play_crazy_ulbo_SFX("crazyulboshort");
    // The same file is played twice with no tick between, which the effect window would refuse.
    // Here it starts again: three starts in the history, but one voice left.
    sound->play_crazy_ulbo_SFX("crazyulboshort");
    ASSERT_EQ(null->starts().size(), 3u) << "no window for the voice";
    ASSERT_EQ(null->voices().size(), 1u) << "one line at a time";
    EXPECT_EQ(null->voices()[0].path.parent_path().filename(), "crazy_ulbo");
    EXPECT_TRUE(sound->sfx_bullet_pool().empty()) << "no pool for the voice";
}

TEST_F(SoundManagerTest, RainLoopsOnItsOwnPlayerUntilStopped) {
    sound->play_rain_SFX();
    ASSERT_EQ(null->voices().size(), 1u);
    EXPECT_TRUE(null->voices()[0].loop);
    EXPECT_EQ(null->voices()[0].path.stem(), "rain");
    EXPECT_EQ(sound->rain_player().bus(), "SFX");
    // Twenty seconds are about five times the length of the rain file, so the player can still be
    // playing only because the sound loops.
    run_frames(60 * 20);
    EXPECT_TRUE(sound->rain_player().playing());
    sound->stop_rain_SFX();
    EXPECT_TRUE(null->voices().empty());
}

// The drums run from the first moment at a level too low to hear, so they are in step with the
// melody whenever they are faded in.
TEST_F(SoundManagerTest, MusicStartsWithItsSilentDrumLayerInOneAudioFrame) {
    sound->play_bgm("res://assets/audio/BGM/Day.mp3");
    ASSERT_EQ(started(), (std::vector<std::string>{"Day", "Day-Drum"}));
    EXPECT_EQ(null->starts()[0].batch, null->starts()[1].batch) << "started together";
    EXPECT_TRUE(null->starts()[0].loop && null->starts()[1].loop);
    EXPECT_EQ(sound->bgm_drum_play().volume_db(), SoundManager::kDrumStartDb);
    // -100 dB is a linear gain of 10^(-100/20) = 0.00001, so the layer is really started and not
    // just prepared.
    EXPECT_NEAR(null->starts()[1].gain, db_to_linear(-100.0), 1e-9);
    EXPECT_EQ(sound->bgm_play().bus(), "BGM");
    EXPECT_EQ(sound->bgm_drum_play().bus(), "BGM");

    sound->play_bgm("res://assets/audio/BGM/mini_game.mp3");
    EXPECT_EQ(started().back(), "mini_game");
    // The stream itself is cleared, not merely stopped, so the drums of "Day" cannot sound on
    // under the next track.
    EXPECT_FALSE(sound->bgm_drum_play().stream()) << "a track without a drum layer leaves the drums silent";
    EXPECT_FALSE(sound->bgm_drum_play().playing());
    ASSERT_EQ(null->voices().size(), 1u);
}

TEST_F(SoundManagerTest, EveryTrackWithADrumLayerFindsItsDrumStem) {
    for (const SoundTables::DrumTrack& t : SoundTables::drum_tracks()) {
        SCOPED_TRACE(std::string(t.music));
        const size_t before = null->starts().size();
        sound->play_bgm(std::string(SoundTables::kMusicFolder) + std::string(t.music));
        // Each track adds two starts, the melody first and the drums second, so before + 1 is the
        // index of the drums.
        ASSERT_EQ(null->starts().size(), before + 2);
        EXPECT_EQ(null->starts()[before + 1].path.stem(), fs::path(std::string(t.drum)).stem());
    }
}

TEST_F(SoundManagerTest, DrumGlidesTakeOverFromWhereTheyStand) {
    sound->play_bgm("res://assets/audio/BGM/Day.mp3");
    AudioStreamPlayer& drums = sound->bgm_drum_play();
    sound->increase_drum();
    driver.step_physics(120);
    // The glide runs from -100 to 1 dB in 240 ticks, so 120 ticks reach -100 + 50.5 = -49.5 dB.
    EXPECT_NEAR(drums.volume_db(), -100.0 + 101.0 * 0.5, 1e-6) << "linear in dB, half-way after 2 s";
    sound->reduce_drum();
    const double from = drums.volume_db();
    driver.step_physics(60);
    // reduce_drum() heads for -40 dB, not for silence. Starting from -49.5 it therefore rises: a
    // quarter of the way is -47.125 dB, and 180 more ticks complete it.
    EXPECT_NEAR(drums.volume_db(), from + (-40.0 - from) * 0.25, 1e-6)
        << "the new glide starts where it stood";
    driver.step_physics(180);
    EXPECT_NEAR(drums.volume_db(), -40.0, 1e-9);
    tree.set_paused(true);
    sound->increase_drum();
    driver.step_physics(240);
    EXPECT_NEAR(drums.volume_db(), 1.0, 1e-9) << "glides run while the game is paused";
    // A frame is run before the gain is read from the backend. The drums are voices()[1] because
    // they start after the melody.
    run_frames(1);
    EXPECT_NEAR(null->voices()[1].gain, db_to_linear(1.0), 1e-6);

    sound->increase_drum();
    sound->play_bgm("res://assets/audio/BGM/Day.mp3");
    driver.step_physics(60);
    // Compared exactly: a glide left alive by play_bgm() would have moved the level back towards 1
    // dB within these 60 ticks.
    EXPECT_EQ(drums.volume_db(), -100.0) << "a new track ends the glide";
}

// The tree's pause must not reach the effects: the voice keeps moving forward, and ticks go on
// emptying the window, so "pause" can start a second time.
TEST_F(SoundManagerTest, EffectsAndTheirWindowGoOnWhileThePauseHoldsTheGame) {
    tree.set_paused(true);
    sound->play_other_SFX("pause");
    run_frames(2);
    ASSERT_EQ(null->voices().size(), 1u);
    EXPECT_FALSE(null->voices()[0].paused);
    EXPECT_GT(null->voices()[0].position, 0.0);
    next_window();
    run_frames(30);
    sound->play_other_SFX("pause");
    EXPECT_EQ(started(), (std::vector<std::string>{"pause", "pause"}));
}

TEST_F(SoundManagerTest, VolumesAreLinearOnTheBuses) {
    const struct {
        Bus bus;
        int index;
    } buses[] = {{Bus::MASTER, 0}, {Bus::BGM, 1}, {Bus::SFX, 2}};
    for (const auto& b : buses) {
        sound->set_volume(b.bus, 0.5);
        EXPECT_NEAR(sound->get_volum(b.bus), 0.5, 1e-12);
        // Half volume is about -6.02 dB on the bus: the setting is a linear factor, the bus holds
        // decibels.
        EXPECT_NEAR(server.bus_volume_db(b.index), 20.0 * std::log10(0.5), 1e-12);
        // Zero has no finite decibel value, yet it has to come back as exactly 0 and not as some
        // very small number.
        sound->set_volume(b.bus, 0.0);
        EXPECT_EQ(sound->get_volum(b.bus), 0.0);
    }
}

// Builds a small screen with one button for each case: directly below Menu, one level deeper,
// outside Menu, a check box, and Return. Help and Return are both plain buttons under Screen, yet
// the option dialog treats them differently.
class MenuSoundTest : public SoundManagerTest {
  protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        screen = tree.root()->make_child<Node>("Screen");
        menu = screen->make_child<Node>("Menu");
        in_menu = menu->make_child<Button>("Adventure");
        deep_in_menu = menu->make_child<Node>("Row")->make_child<Button>("Garden");
        plain = screen->make_child<Button>("Help");
        check = screen->make_child<CheckBox>("FullScreen");
        back = screen->make_child<Button>("Return");
    }

    // What one signal of a button plays, alone in a window.
    std::vector<std::string> plays(Signal<>& signal) {
        // A fresh window comes first, otherwise a sound played by the previous check would be
        // dropped and the signal would seem silent. The result is empty when the signal plays
        // nothing.
        next_window();
        const size_t before = null->starts().size();
        signal.emit();
        std::vector<std::string> names;
        for (size_t i = before; i < null->starts().size(); ++i)
            names.push_back(null->starts()[i].path.stem().string());
        return names;
    }

    Node* screen = nullptr;
    Node* menu = nullptr;
    Button *in_menu = nullptr, *deep_in_menu = nullptr, *plain = nullptr, *back = nullptr;
    CheckBox* check = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(MenuSoundTest, StartMenuButtons) {
    // The setup call connects the signals, so it has to come before any of them is emitted.
    // Buttons below Menu sound different from the rest at any depth when pushed down, but hovering
    // is the same for all, and pressed stays silent.
    sound->setup_ui_start_menu_sound(screen);
    EXPECT_EQ(plays(in_menu->button_down), Names{"gravebutton"});
    EXPECT_EQ(plays(deep_in_menu->button_down), Names{"gravebutton"});
    EXPECT_EQ(plays(plain->button_down), Names{"tap"});
    EXPECT_EQ(plays(plain->mouse_entered), Names{"bleep"});
    EXPECT_EQ(plays(in_menu->mouse_entered), Names{"bleep"});
    EXPECT_EQ(plays(plain->pressed), Names{});
}

TEST_F(MenuSoundTest, OptionDialogButtons) {
    // In this setup the moment matters: the check box sounds when pressed and not when pushed
    // down, a plain button the other way round, and Return does both with two different sounds.
    // Hovering plays nothing.
    sound->setup_ui_main_game_sound(screen);
    EXPECT_EQ(plays(check->pressed), Names{"buttonclick"});
    EXPECT_EQ(plays(check->button_down), Names{});
    EXPECT_EQ(plays(plain->button_down), Names{"gravebutton"});
    EXPECT_EQ(plays(plain->pressed), Names{});
    EXPECT_EQ(plays(back->button_down), Names{"gravebutton"});
    EXPECT_EQ(plays(back->pressed), Names{"buttonclick"});
    EXPECT_EQ(plays(in_menu->mouse_entered), Names{});
}

}  // namespace
}  // namespace lk::game
