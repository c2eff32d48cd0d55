/*
 * A shared base turns a key press into a boss sequence: _ready finds the boss and only then
 * enables unhandled input, the input handler filters the events, and the two subclasses supply the
 * key and forward the question and the start to the boss. An event is accepted only after a start,
 * so a press the boss cannot use stays unconsumed.
 */
#include "game/character/zombie/boss/boss_dev_keys.h"

#include <utility>

#include "engine/core/log.h"
#include "game/character/zombie/boss/zombie_026_boss.h"

namespace lk::game {

// not_boss_error is kept as a view, so its text must outlive the node; the subclasses pass a
// static constant or nothing.
BossDevKey::BossDevKey(std::string name, SDL_Keycode key, std::string_view not_boss_error)
    : Node(std::move(name)), key_(key), not_boss_error_(not_boss_error) {}

void BossDevKey::_ready() {
    auto* owner = dynamic_cast<Zombie026Boss*>(parent());
    if (!owner) {
        if (!not_boss_error_.empty())
            print_error(not_boss_error_);
        return;
    }
    boss_ = owner;
    set_process_unhandled_input(true);
}

void BossDevKey::_unhandled_input(InputEvent& event) {
    const InputEventKey* key = event.as<InputEventKey>();
    // Echoes are dropped, so holding the key down asks for one start, not one per repeat.
    if (!key || !key->pressed || key->echo || key->keycode != key_)
        return;
    Zombie026Boss* owner = boss_.get();
    if (!owner || !can_play(*owner))
        return;
    start(*owner);
    event.accept();
}

BungeeController::BungeeController() : BossDevKey("BungeeController", kKey, kNotBossError) {}

bool BungeeController::can_play(const Zombie026Boss& boss) const {
    return boss.can_play_bungee();
}

void BungeeController::start(Zombie026Boss& boss) {
    boss.start_bungee_sequence();
}

RVKey::RVKey() : BossDevKey("RVKey", kKey, {}) {}

bool RVKey::can_play(const Zombie026Boss& boss) const {
    return boss.can_play_rv();
}

void RVKey::start(Zombie026Boss& boss) {
    boss.start_rv_sequence();
}

}  // namespace lk::game
