/*
 * Keeps the fuse and the blast apart. The end of the fuse only emits signal_trigger_bomb; the
 * blast needs a call of bomb_once, which reaches _bomb_all_enemy through the base's once-only
 * check. The blast gathers all its victims first and strikes them afterwards, so the effects of a
 * hit cannot disturb the search.
 */
#include "game/character/components/bomb_component_jackbox.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/battle_seams/main_game_item_base.h"
#include "game/character/character_000_base.h"
#include "game/core/random_source.h"

namespace lk::game {

BombComponentJackbox::BombComponentJackbox()
    : BombComponentBase("BombComponent"), timer_(make_child<SpeedScaledTimer>("JackBombTimer")) {
    timer_->set_one_shot(true);
    timer_->timeout.connect(this, [this] { signal_trigger_bomb.emit(); });
}

void BombComponentJackbox::_ready() {
    const auto* zombie = dynamic_cast<const Character000Base*>(owner());
    if (!zombie || zombie->character_init_type != Character000Base::E_CharacterInitType::IsNorm)
        return;
    RandomSource& random = RandomSource::global();
    // The draw is a whole number from 1 to 100, so a setting of 5 picks the early range for 1 to
    // 5; 0 rules it out and 100 makes it certain.
    const Vector2 range =
        random.randi_range(1, 100) <= probability_early_bomb ? early_time_range : late_time_range;
    wait_time_bomb_ = random.randf_range(range.x, range.y);
    timer_->start_work(wait_time_bomb_);
}

void BombComponentJackbox::owner_update_speed(double speed_product) {
    timer_->owner_update_speed(speed_product);
}

void BombComponentJackbox::disable_component(E_IsEnableFactor factor) {
    BombComponentBase::disable_component(factor);
    timer_->stop();
}

void BombComponentJackbox::_bomb_all_enemy() {
    Area2D* area = bomb_area();
    if (!area)
        return;
    const int lane = owner_lane();
    std::vector<Area2D*> overlapping;
    area->intersect_areas(overlapping);
    std::vector<WeakRef<Object>> hit;
    for (Area2D* other : overlapping) {
        Object* target = other->owner_object();
        // One target may overlap with several areas, so it is listed only once, and the zombie
        // leaves itself out.
        if (!target || target == owner() ||
            std::ranges::any_of(hit, [target](const auto& h) { return h.get() == target; }))
            continue;
        if (auto* character = dynamic_cast<Character000Base*>(target)) {
            // For a zombie in lane 2 this accepts lanes 1 to 3; the base's bomb_lane setting is
            // not consulted.
            if (std::abs(character->lane - lane) <= 1)
                hit.emplace_back(character);
        } else if (auto* item = dynamic_cast<MainGameItemBase*>(target)) {
            if (item->item_type() == MainGameItemBase::E_ItemType::Pot && std::abs(item->lane - lane) <= 1)
                hit.emplace_back(item);
        }
    }
    // Striking one victim may free another, so the list holds weak references and looks each one
    // up again; a freed victim gives null, fails both casts and is skipped.
    for (const WeakRef<Object>& target : hit) {
        if (auto* character = dynamic_cast<Character000Base*>(target.get()))
            character->character_death_disappear();
        else if (auto* item = dynamic_cast<MainGameItemBase*>(target.get()))
            item->open_pot_be_bomb();
    }
}

}  // namespace lk::game
