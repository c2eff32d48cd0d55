#pragma once
// SoundTables: which sound files the game plays for each key. The five effect tables (hit armour,
// projectile impacts, characters, the shopkeeper's voice, everything else) give each key one file or a
// list of files of which one is picked per play; the music map gives the drum stem of each track that has
// a drum layer. Files are sound keys (engine/audio/audio_key.h) under res/assets/audio, rendered by the
// synthesiser from the recipes there; the extension is only a hint. Some keys share a file ("start" and
// "awooga", "boss_spawn" and "boss_head_enter", "gloom_shroom" and the pea's splats), and since the
// effect window counts files, not keys, two keys of one file are one sound to it.
#include <span>
#include <string_view>

#include "game/core/sound_manager.h"

namespace lk::game {

class SoundTables {
  public:
    using Files = std::span<const std::string_view>;
    struct Entry {
        std::string_view key;
        Files files;
    };
    struct DrumTrack {
        std::string_view music;  // the track's file name in the music folder
        std::string_view drum;
    };

    static constexpr std::string_view kMusicFolder = "assets/audio/BGM/";
    static constexpr std::string_view kRain = "assets/audio/SFX/ambient/rain.ogg";

    // Empty for Null and for a number that is no member.
    static Files be_attack(SoundManager::TypeBeAttackSFX type);
    static Files bullet(SoundManager::TypeBulletSFX type);
    // Empty for a key that is not in the table.
    static Files character(std::string_view key);
    static Files other(std::string_view key);
    static Files crazy_ulbo(std::string_view key);
    // The drum stem's key for a music key ("assets/audio/BGM/Day.mp3" gives ".../Day-Drum.mp3"), matched
    // by file name without extension; empty when the track has no drum layer.
    static std::string drum_track(std::string_view music_key);

    // Every entry, in the tables' order.
    static std::span<const Entry> character_entries();
    static std::span<const Entry> other_entries();
    static std::span<const Entry> crazy_ulbo_entries();
    static std::span<const DrumTrack> drum_tracks();
};

}  // namespace lk::game
