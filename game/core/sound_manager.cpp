/*
 * Plays music, pooled effects, a voice and a rain loop, and passes volume changes to the audio
 * server. An effect request goes from its key or kind through a SoundTables lookup, a random pick
 * and the stream cache to an idle pool player, unless the picked file has already started in the
 * current window. Music keys, drums, voice and rain use the same cache. Its entries are never
 * erased, and the window relies on that because it stores pointers to their keys.
 */
#include "game/core/sound_manager.h"

#include <array>
#include <string>

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/ui/base_button.h"
#include "engine/ui/check_box.h"
#include "game/core/random_source.h"
#include "game/core/sound_tables.h"

namespace lk::game {

namespace {

constexpr std::string_view kBgmBus = "BGM";
constexpr std::string_view kSfxBus = "SFX";
constexpr std::string_view kResPrefix = "res://";

// Maps by enumerator, so the numbers of Bus need not match the server's bus constants.
int bus_index(SoundManager::Bus bus) {
    switch (bus) {
        case SoundManager::Bus::MASTER:
            return AudioServer::kMasterBus;
        case SoundManager::Bus::BGM:
            return AudioServer::kBgmBus;
        case SoundManager::Bus::SFX:
            return AudioServer::kSfxBus;
    }
    // Reached only by a value cast from outside the enumerators, which then acts on the master
    // bus.
    return AudioServer::kMasterBus;
}

}  // namespace

SoundManager::SoundManager() : Node("SoundManager") {
    set_process_mode(ProcessMode::Always);
    // The effect window is emptied in _physics_process; without ticks each file could start only
    // once.
    set_physics_process(true);
    bgm_play_ = make_child<AudioStreamPlayer>("BGMPlay");
    bgm_play_->set_bus(std::string(kBgmBus));
    bgm_drum_play_ = make_child<AudioStreamPlayer>("BGMDrumPlay");
    bgm_drum_play_->set_bus(std::string(kBgmBus));
    // new_sfx_player parents its players to this node, so it has to exist before the first call.
    sfx_all_ = make_child<Node>("SFXAll");
    crazy_ulbo_player_ = new_sfx_player("CrazyUlboPlayer");
    rain_player_ = new_sfx_player("RainPlayer");
    curr_frame_sfx_.reserve(32);
}

AudioStreamPlayer* SoundManager::new_sfx_player(std::string name) {
    auto* player = sfx_all_->make_child<AudioStreamPlayer>(std::move(name));
    player->set_bus(std::string(kSfxBus));
    return player;
}

void SoundManager::play_bgm(const Ref<AudioStream>& track) {
    LK_FAIL_COND(!track, "no music track to play");
    // A glide left running would overwrite the drum volume set below.
    if (drum_tween_)
        drum_tween_->kill();
    track->set_loop(true);
    bgm_play_->set_stream(track);
    bgm_drum_play_->set_volume_db(kDrumStartDb);
    const std::string drum_key = SoundTables::drum_track(track->key());
    // This lookup may add a cache entry while track still refers to another one; unordered_map
    // keeps references to its elements valid when it rehashes.
    const Ref<AudioStream>& drum = drum_key.empty() ? Ref<AudioStream>() : stream(drum_key);
    if (!drum) {
        // Drops the drum stem of the previous track, which does not belong to this music.
        bgm_drum_play_->set_stream({});
        bgm_play_->play();
        return;
    }
    drum->set_loop(true);
    bgm_drum_play_->set_stream(drum);
    const std::array<AudioStreamPlayer*, 2> stems{bgm_play_, bgm_drum_play_};
    AudioStreamPlayer::play_together(stems);
}

void SoundManager::play_bgm(std::string_view key) {
    play_bgm(stream(key));
}

void SoundManager::increase_drum() {
    glide_drum(kDrumLoudDb);
}

void SoundManager::reduce_drum() {
    glide_drum(kDrumQuietDb);
}

void SoundManager::glide_drum(double target_db) {
    if (drum_tween_)
        drum_tween_->kill();
    drum_tween_ = create_tween(this);
    // Without a tween the drum layer keeps the volume it has now.
    if (!drum_tween_)
        return;
    drum_tween_->tween_property(bgm_drum_play_, &AudioStreamPlayer::volume_db,
                                &AudioStreamPlayer::set_volume_db, target_db, kDrumGlideSeconds);
}

// Null has no files, so passing it is reported as sound 0. The int cast selects the play_entry
// overload that prints a number.
void SoundManager::play_be_attack_SFX(TypeBeAttackSFX type) {
    play_entry(SoundTables::be_attack(type), "armour", int(type));
}

void SoundManager::play_bullet_attack_SFX(TypeBulletSFX type) {
    play_entry(SoundTables::bullet(type), "projectile", int(type));
}

// The result is a pool player: once it falls idle, another effect may take it over, so it should
// not be held as this sound's own.
AudioStreamPlayer* SoundManager::play_character_SFX(std::string_view key) {
    return play_entry(SoundTables::character(key), "character", key);
}

void SoundManager::play_other_SFX(std::string_view key) {
    play_entry(SoundTables::other(key), "other", key);
}

void SoundManager::play_crazy_ulbo_SFX(std::string_view key) {
    const SoundTables::Files files = SoundTables::crazy_ulbo(key);
    if (files.empty()) {
        print_error("no shopkeeper voice \"" + std::string(key) + "\"");
        return;
    }
    // set_stream stops the line that still plays.
    crazy_ulbo_player_->set_stream(stream(pick(files)));
    // A file that did not load leaves the player without a stream: the earlier line is cut and
    // nothing replaces it.
    if (crazy_ulbo_player_->stream())
        crazy_ulbo_player_->play();
}

void SoundManager::play_rain_SFX() {
    const Ref<AudioStream>& rain = stream(SoundTables::kRain);
    if (!rain)
        return;
    // The loop flag is set on the cached stream, not on the player.
    rain->set_loop(true);
    rain_player_->set_stream(rain);
    rain_player_->play();
}

void SoundManager::stop_rain_SFX() {
    rain_player_->stop();
}

AudioStreamPlayer* SoundManager::play_entry(std::span<const std::string_view> files, std::string_view table,
                                            std::string_view key) {
    if (files.empty()) {
        print_error("no sound \"" + std::string(key) + "\" in the " + std::string(table) + " sound table");
        return nullptr;
    }
    return play_sfx_with_pool(pick(files));
}

AudioStreamPlayer* SoundManager::play_entry(std::span<const std::string_view> files, std::string_view table,
                                            int kind) {
    if (files.empty()) {
        print_error("no sound " + std::to_string(kind) + " in the " + std::string(table) + " sound table");
        return nullptr;
    }
    return play_sfx_with_pool(pick(files));
}

// Callers rule out an empty list first. A single file is returned without drawing from the shared
// random source.
std::string_view SoundManager::pick(std::span<const std::string_view> files) const {
    return files.size() == 1 ? files.front() : files[RandomSource::global().index(files.size())];
}

AudioStreamPlayer* SoundManager::play_sfx_with_pool(std::string_view file) {
    // The window tells files apart by their cache entry, whichever key or table named them.
    const auto& [name, sound] = cached(file);
    for (const std::string* started : curr_frame_sfx_) {
        if (started == &name)
            return nullptr;
    }
    // Recorded before the null check, so a file without sound also uses up its start in this
    // window.
    curr_frame_sfx_.push_back(&name);
    if (!sound)
        return nullptr;
    // Players end in about the order they started: look for a free one from after the last taken.
    AudioStreamPlayer* player = nullptr;
    const size_t pool = sfx_bullet_pool_.size();
    // With 3 players and the search starting at 2, the order is 2, 0, 1. A start equal to the pool
    // size wraps to 0, and an empty pool skips the loop, so the modulo never divides by zero.
    for (size_t k = 0; k < pool; ++k) {
        const size_t at = (next_pool_player_ + k) % pool;
        if (!sfx_bullet_pool_[at]->playing()) {
            player = sfx_bullet_pool_[at];
            next_pool_player_ = at + 1;
            break;
        }
    }
    if (!player) {
        player = new_sfx_player("SFXPool" + std::to_string(pool));
        sfx_bullet_pool_.push_back(player);
        // The new player is last in the pool, so the next search begins at the front, with the
        // players that started earlier.
        next_pool_player_ = 0;
    }
    player->set_stream(sound);
    player->play();
    return player;
}

// Stripping the prefix gives both spellings of a path one entry, and so one place in the effect
// window. A failed load is stored as null and not tried again.
const SoundManager::StreamCache::value_type& SoundManager::cached(std::string_view file) {
    if (file.starts_with(kResPrefix))
        file.remove_prefix(kResPrefix.size());
    auto found = streams_.find(file);
    if (found == streams_.end())
        found = streams_.emplace(std::string(file), AudioServer::singleton().load_stream(file)).first;
    return *found;
}

void SoundManager::_physics_process(double /*delta*/) {
    // The count runs from 0 to 24 and the list empties at 0 for all files together, so a file
    // started just before that tick may start again right after it.
    frame_num_ = (frame_num_ + 1) % kWindowTicks;
    if (frame_num_ == 0)
        curr_frame_sfx_.clear();
}

void SoundManager::setup_ui_start_menu_sound(Node* node, bool is_menu_button) {
    LK_FAIL_COND(!node, "no node to wire");
    if (auto* button = dynamic_cast<BaseButton*>(node)) {
        button->mouse_entered.connect(this, [this] { play_other_SFX("bleep"); });
        button->button_down.connect(
            this, [this, is_menu_button] { play_other_SFX(is_menu_button ? "gravebutton" : "tap"); });
    }
    // Once set, the flag passes down to all descendants. Only children are compared with "Menu",
    // so a starting node of that name needs is_menu_button from the caller.
    for (Node* child : node->children())
        setup_ui_start_menu_sound(child, is_menu_button || child->name() == "Menu");
}

void SoundManager::setup_ui_main_game_sound(Node* node) {
    LK_FAIL_COND(!node, "no node to wire");
    // Tested first, so a check box gets the click alone and no press-down sound.
    if (auto* check = dynamic_cast<CheckBox*>(node)) {
        check->pressed.connect(this, [this] { play_other_SFX("buttonclick"); });
    } else if (auto* button = dynamic_cast<BaseButton*>(node)) {
        button->button_down.connect(this, [this] { play_other_SFX("gravebutton"); });
        // The two sounds are different files, so the effect window does not drop one because of
        // the other.
        if (node->name() == "Return")
            button->pressed.connect(this, [this] { play_other_SFX("buttonclick"); });
    }
    for (Node* child : node->children())
        setup_ui_main_game_sound(child);
}

double SoundManager::get_volum(Bus bus) const {
    return AudioServer::singleton().bus_volume_linear(bus_index(bus));
}

void SoundManager::set_volume(Bus bus, double linear) {
    AudioServer::singleton().set_bus_volume_linear(bus_index(bus), linear);
}

}  // namespace lk::game
