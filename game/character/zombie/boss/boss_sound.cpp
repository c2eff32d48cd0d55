/*
 * Looks up a key's file and plays it on the first idle player of the pool, adding a player when
 * none is idle. Pausing and resuming walk the same pool, so they reach every sound started here.
 */
#include "game/character/zombie/boss/boss_sound.h"

#include <algorithm>
#include <memory>
#include <string>

namespace lk::game {

void BossSound::play(std::string_view key) {
    const auto* entry =
        std::ranges::find(SFX_MAP, key, &std::pair<std::string_view, std::string_view>::first);
    if (entry == SFX_MAP.end())
        return;
    auto free_player = std::ranges::find_if(pool_, [](const AudioStreamPlayer* p) { return !p->playing(); });
    AudioStreamPlayer* player = nullptr;
    if (free_player != pool_.end()) {
        player = *free_player;
    } else {
        // Named by the pool's size before it grows: Player0, then Player1.
        auto made = std::make_unique<AudioStreamPlayer>("Player" + std::to_string(pool_.size()));
        made->set_bus(std::string(kBus));
        player = add_child(std::move(made));
        // The pool only borrows the pointer; the node owns the player as its child.
        pool_.push_back(player);
    }
    player->set_stream_key(entry->second);
    player->play();
}

void BossSound::pause_all() {
    for (AudioStreamPlayer* player : pool_) {
        if (player->playing())
            player->set_stream_paused(true);
    }
}

void BossSound::resume_all() {
    for (AudioStreamPlayer* player : pool_)
        player->set_stream_paused(false);
}

}  // namespace lk::game
