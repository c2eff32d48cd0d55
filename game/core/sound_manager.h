#pragma once
// SoundManager: the process-wide player of all music and sound effects, on the engine's audio
// (engine/audio), and the keeper of the three sound buses' volumes. Made before Global, since applying a
// profile's settings sets the bus volumes; found through singleton().
//
// Its players, children of this node: "BGMPlay" (the music) and "BGMDrumPlay" (the drum layer) on the
// BGM bus, and under "SFXAll", on the SFX bus, "CrazyUlboPlayer" (the shopkeeper's voice), "RainPlayer"
// and the effect pool. The node runs in every process mode state (Always), so the music, the effects,
// the drum glides and the effect window go on while the game is paused (a pause menu plays "pause" right
// after pausing).
//
// - Music: play_bgm starts a track from its beginning; a track with a drum layer (SoundTables) starts
//   its drum stem in the same audio frame at -100 dB. increase_drum / reduce_drum glide the drum layer
//   linearly to +1 / -40 dB over 4 s of game time from wherever it stands; a later glide replaces a
//   running one, and play_bgm ends any glide. Music and drums loop.
// - Effects: five tables (SoundTables) give each key one file or several, picked uniformly at random
//   (RandomSource) on every play. Every pooled effect goes through play_sfx_with_pool: a file starts at
//   most once per window of 25 physics ticks, whichever key or table chose it (later plays in the window
//   are dropped silently); it plays on the first idle player of the pool, which grows by one player when
//   all are busy and never shrinks.
// - The shopkeeper's voice cuts the line still playing; the rain loop plays on its own player. Neither
//   uses the pool or the window.
// - A key that is not in its table is the caller's fault: it is reported and nothing plays.
// - Menus: setup_ui_start_menu_sound and setup_ui_main_game_sound wire click and hover sounds into every
//   button (BaseButton) at or below a node; a check box is the design's check button.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/core/node.h"
#include "engine/tween/tween.h"
#include "game/core/hit_sound.h"
#include "game/core/instance_slot.h"

namespace lk::game {

class SoundManager : public Node {
  public:
    enum class Bus { MASTER = 0, BGM = 1, SFX = 2 };
    // The sound of a hit armour layer.
    using TypeBeAttackSFX = lk::game::TypeBeAttackSFX;
    // The impact sound of a projectile.
    enum class TypeBulletSFX {
        Null = 0,
        Pea = 1,
        PeaFire = 2,
        Corn = 3,
        Butter = 4,
        Melon = 5,
        Grass = 6,
        // The impacts of the straight shots, one per kind.
        PeaSnow = 7,
        Puff = 8,
        Fume = 9,
        PuffLongTime = 10,
        Cactus = 11,
        Star = 12,
        BravePuff = 13,
        SnowQueen = 14,
        SnowFume = 15,
        GloomFume = 16,
        Cabbage = 17,
        PassionFruit = 18,
        Bowling = 1001,
        BowlingBomb = 1002
    };

    static constexpr int kWindowTicks = 25;
    static constexpr double kDrumStartDb = -100.0;
    static constexpr double kDrumLoudDb = 1.0;
    static constexpr double kDrumQuietDb = -40.0;
    static constexpr double kDrumGlideSeconds = 4.0;

    SoundManager();

    static SoundManager* singleton() { return InstanceSlot<SoundManager>::get(); }

    // Music
    // Starts the track from its beginning, with its drum layer (if any) at -100 dB.
    void play_bgm(const Ref<AudioStream>& track);
    // The same for a music key ("res://assets/audio/BGM/Day.mp3").
    void play_bgm(std::string_view key);
    void increase_drum();
    void reduce_drum();
    AudioStreamPlayer& bgm_play() const { return *bgm_play_; }
    // The menus that leave or restart a battle clear its stream.
    AudioStreamPlayer& bgm_drum_play() const { return *bgm_drum_play_; }

    // Effects
    void play_be_attack_SFX(TypeBeAttackSFX type);
    void play_bullet_attack_SFX(TypeBulletSFX type);
    // The player, or null when the file was dropped by the window (callers accept null).
    AudioStreamPlayer* play_character_SFX(std::string_view key);
    void play_other_SFX(std::string_view key);
    // The shopkeeper's voice, cutting the line that still plays.
    void play_crazy_ulbo_SFX(std::string_view key);
    void play_rain_SFX();
    void stop_rain_SFX();
    // Plays a sound file through the pool and its window (above); null when dropped.
    AudioStreamPlayer* play_sfx_with_pool(std::string_view file);
    const std::vector<AudioStreamPlayer*>& sfx_bullet_pool() const { return sfx_bullet_pool_; }
    AudioStreamPlayer& crazy_ulbo_player() const { return *crazy_ulbo_player_; }
    AudioStreamPlayer& rain_player() const { return *rain_player_; }

    // Menus
    // Every button at or below the node: pointer-enter plays "bleep"; press-down plays "gravebutton"
    // inside a node named "Menu" (or when is_menu_button), else "tap".
    void setup_ui_start_menu_sound(Node* node, bool is_menu_button = false);
    // Every button at or below the node: a check button plays "buttonclick" when pressed, any other
    // "gravebutton" on press-down, and one named "Return" also "buttonclick" when pressed.
    void setup_ui_main_game_sound(Node* node);

    // Volumes
    // The bus's volume as a linear factor (1.0 at 0 dB).
    double get_volum(Bus bus) const;
    // Sets the bus's volume to 20 * log10(linear) dB; 0 silences it.
    void set_volume(Bus bus, double linear);

    void _physics_process(double delta) override;

  private:
    // Picks one of the files and plays it through the pool; an empty entry (a key or kind the table does
    // not have) is reported.
    AudioStreamPlayer* play_entry(std::span<const std::string_view> files, std::string_view table,
                                  std::string_view key);
    AudioStreamPlayer* play_entry(std::span<const std::string_view> files, std::string_view table, int kind);
    std::string_view pick(std::span<const std::string_view> files) const;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using StreamCache = std::unordered_map<std::string, Ref<AudioStream>, KeyHash, std::equal_to<>>;

    // The cache entry of a file ("res://" or not), its stream loaded on first use and kept (null when it
    // found no sound). Entries stay put, so their keys name the file for the effect window.
    const StreamCache::value_type& cached(std::string_view file);
    const Ref<AudioStream>& stream(std::string_view file) { return cached(file).second; }
    void glide_drum(double target_db);
    AudioStreamPlayer* new_sfx_player(std::string name);

    AudioStreamPlayer* bgm_play_;
    AudioStreamPlayer* bgm_drum_play_;
    Node* sfx_all_;
    AudioStreamPlayer* crazy_ulbo_player_;
    AudioStreamPlayer* rain_player_;
    std::vector<AudioStreamPlayer*> sfx_bullet_pool_;
    size_t next_pool_player_ = 0;                     // where the search for a free pool player starts
    std::vector<const std::string*> curr_frame_sfx_;  // the cache keys of the files started
    int frame_num_ = 0;
    Ref<Tween> drum_tween_;
    StreamCache streams_;
    InstanceSlot<SoundManager> instance_{this};
};

}  // namespace lk::game
