/*
 * Keeps a character's target up to date from the boxes overlapping its child areas. _ready chooses
 * the collision mask and registers the rays; after that, area events, candidate notices and
 * re-enabling only raise need_judge_, and judge_if_needed runs the judgement later. The judgement
 * and most queries pass characters through _judge_enemy_is_can_be_attack. update_first_enemy,
 * judge_zombie_in_sky and update_enemy_track_bullet write the same target field as the judgement,
 * so calling them changes what enemy_can_be_attacked returns.
 */
#include "game/character/components/detect_component.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/character_000_base.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/character_registry.h"

namespace lk::game {

namespace {

using ItemType = MainGameItemBase::E_ItemType;

// The enumerator is the index into both layer tables, so its order must match theirs.
constexpr size_t lay(DetectComponent::E_LayType type) {
    return size_t(type);
}

bool has_bit(int bits, ItemType type) {
    return (bits & int(type)) != 0;
}

// An empty slot gives null, and so does a plant whose node is no character.
Character000Base* character_of(LawnPlant* plant) {
    return plant ? dynamic_cast<Character000Base*>(&plant->plant_node()) : nullptr;
}

// Adds object to list unless it is there; forgets freed entries on the way. False when it was there.
bool add_once(std::vector<WeakRef<Object>>& list, const Object& object) {
    std::erase_if(list, [](const WeakRef<Object>& ref) { return !ref.is_alive(); });
    if (std::ranges::any_of(list, [&](const WeakRef<Object>& ref) { return ref.get() == &object; }))
        return false;
    list.emplace_back(&object);
    return true;
}

}  // namespace

DetectComponent::DetectComponent(std::string name) : ComponentNormBase(std::move(name)) {}

Character000Base* DetectComponent::enemy_can_be_attacked() const {
    return enemy_can_be_attacked_.get();
}

void DetectComponent::update_curr_collision_lay(int curr_character) {
    // With detection boxes, kLookForZombies gives 4, and is_detect_attack makes it 4 | 16 = 20.
    // kLookForPlants gives 2 + 32 = 34, or 34 | 2048 = 2082 when items are wanted too.
    const auto& table = is_dectection ? C_LayTypeValueDetection : C_LayTypeValueReal;
    uint32_t mask = 0;
    if (curr_character & kLookForZombies)
        mask |= table[lay(E_LayType::PlantEnemy)];
    if (curr_character & kLookForPlants)
        mask |= table[lay(E_LayType::ZombieEnemy)];
    // One layer serves all item kinds, so any set bit adds it; the kind itself is tested in
    // _on_detect_main_game_item.
    if (is_detect_items != 0)
        mask |= table[lay(E_LayType::Item)];
    if (is_dectection && is_detect_attack)
        mask |= C_AttackZombieDetection;
    curr_collision_lay_ = mask;
    // Walks the children rather than all_ray_area_, because _ready calls this before the rays are
    // registered.
    for (int i = 0; i < child_count(); ++i) {
        if (auto* area = dynamic_cast<Area2D*>(child(i)))
            area->set_collision_mask(mask);
    }
}

void DetectComponent::_ready() {
    auto* character = dynamic_cast<Character000Base*>(owner());
    owner_character_ = character;
    // Tested first because the battle root's detector has no character as owner and would
    // otherwise end in the error branch.
    if (is_battle_wide) {
        update_curr_collision_lay(kLookForZombies);
    } else if (character && character->character_type() == CharacterType::Plant &&
               !CharacterRegistry::plant_has_rule(character->get_plant_type(), PlantRule::LooksForPlants)) {
        update_curr_collision_lay(kLookForZombies);
    } else if (character && character->character_type() != CharacterType::Null) {
        // Zombies arrive here, and so do plants with the LooksForPlants rule.
        update_curr_collision_lay(kLookForPlants);
    } else {
        // No mask is set in this case: the areas keep the one they came with.
        print_error("组件owner不是植物或者僵尸基类角色");
    }
    for (int i = 0; i < child_count(); ++i) {
        if (auto* area = dynamic_cast<Area2D*>(child(i)))
            register_ray(*area);
    }
    if (character && character->lane == -1 &&
        character->character_init_type == Character000Base::E_CharacterInitType::IsNorm)
        print_error(character->name() + "lane == -1且为正常出战初始化类型");
    // Processing each frame picks up a mark whose deferred judgement could not run, for instance
    // during a pause.
    set_process(true);
}

void DetectComponent::register_ray(Area2D& area) {
    area.area_entered.connect(this, [this](Area2D* other) { _on_area_entered(other); });
    area.area_exited.connect(this, [this](Area2D* other) { _on_area_exited(other); });
    all_ray_area_.push_back(&area);
    // Kept at the same index as its area in all_ray_area_. Rotation 0 gives (1, 0); the value is
    // taken once and does not follow later turns.
    ray_area_direction_.push_back({std::cos(area.rotation()), std::sin(area.rotation())});
}

void DetectComponent::mark_need_judge() {
    need_judge_ = true;
    // Several marks before the deferred call share one judgement. Outside the tree nothing is
    // queued, but the flag stays up for _process.
    if (judge_queued_ || !is_inside_tree())
        return;
    judge_queued_ = true;
    call_deferred([this] {
        // Cleared before judging, so a mark raised by a listener during the judgement can queue
        // another call.
        judge_queued_ = false;
        judge_if_needed();
    });
}

void DetectComponent::judge_if_needed() {
    if (need_judge_ && is_enabling() && can_process()) {
        // Lowered before the judgement for the same reason: lowering it afterwards would wipe out
        // a mark made by a signal handler.
        need_judge_ = false;
        judge_is_have_enemy();
    }
}

void DetectComponent::_process(double /*delta*/) {
    judge_if_needed();
}

void DetectComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    // Another factor may still hold the detector off; then no judgement is asked for.
    if (is_enabling())
        mark_need_judge();
}

void DetectComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    // Listeners are told even if the detector was already off or had no target. The flag is
    // lowered last, which also drops any mark they make while handling the signal.
    enemy_can_be_attacked_.reset();
    signal_not_can_attack.emit();
    need_judge_ = false;
}

bool DetectComponent::is_other_lane(const Character000Base& character) const {
    const Character000Base* self = owner_character();
    return is_lane && self && character.lane != self->lane;  // the battle root has no lane
}

void DetectComponent::_on_area_entered(Area2D* area) {
    Object* candidate = area ? area->owner_object() : nullptr;
    if (!candidate)
        return;
    // Items are not characters, so the lane filter does not touch them.
    if (auto* character = dynamic_cast<Character000Base*>(candidate); character && is_other_lane(*character))
        return;
    watch_candidate(*candidate);
    mark_need_judge();
}

void DetectComponent::_on_area_exited(Area2D* /*area*/) {
    // The area that left is not enough to go by: another box of the same brain or vase may still
    // overlap a ray, so the overlaps are searched again.
    forget_items_out_of_rays();
    mark_need_judge();
}

void DetectComponent::watch_candidate(Object& candidate) {
    auto* lawn_plant = dynamic_cast<LawnPlant*>(&candidate);
    auto* zombie = dynamic_cast<Zombie000Base*>(&candidate);
    // add_once comes last in the condition, so objects of other types do not enter the list, and a
    // candidate that enters again is not connected twice.
    if ((!lawn_plant && !zombie) || !add_once(watched_candidates_, candidate))
        return;
    if (lawn_plant)
        lawn_plant->signal_ladder_update().connect(this, [this] { mark_need_judge(); });
    if (zombie) {
        zombie->signal_status_update.connect(this, [this] { mark_need_judge(); });
        zombie->signal_lane_update.connect(this, [this] { mark_need_judge(); });
    }
}

void DetectComponent::watch_death(Character000Base& enemy) {
    // Has its own list, because a target is usually already in watched_candidates_ and would
    // otherwise miss its death connection.
    if (add_once(watched_deaths_, enemy))
        enemy.signal_character_death.connect(this, [this] { mark_need_judge(); });
}

void DetectComponent::remember_item(MainGameItemBase& item) {
    if (item.item_type() == ItemType::Pot)
        pot_ = &item;
    else if (item.item_type() == ItemType::Brain)
        brain_ = &item;
}

bool DetectComponent::is_in_rays(const Object* owner) const {
    for (const Area2D* ray : all_ray_area_) {
        for (const Area2D* area : ray->get_overlapping_areas()) {
            if (area->owner_object() == owner)
                return true;
        }
    }
    return false;
}

void DetectComponent::forget_items_out_of_rays() {
    if (brain_.is_alive() && !is_in_rays(brain_.get()))
        brain_.reset();
    if (pot_.is_alive() && !is_in_rays(pot_.get()))
        pot_.reset();
}

bool DetectComponent::judge_is_have_enemy() {
    for (const Area2D* ray : all_ray_area_) {
        for (const Area2D* area : ray->get_overlapping_areas()) {
            Object* candidate = area->owner_object();
            // Empty means go on to the next box. A set verdict, even false, ends the search and
            // skips the reset and signal_not_can_attack below.
            std::optional<bool> verdict;
            if (auto* character = dynamic_cast<Character000Base*>(candidate))
                verdict = _on_detect_character(character);
            else if (auto* item = dynamic_cast<MainGameItemBase*>(candidate))
                verdict = _on_detect_main_game_item(item);
            if (verdict)
                return *verdict;
        }
    }
    enemy_can_be_attacked_.reset();
    signal_not_can_attack.emit();
    return false;
}

std::optional<bool> DetectComponent::_on_detect_main_game_item(MainGameItemBase* item) {
    if (item->item_type() == ItemType::Pot && has_bit(is_detect_items, ItemType::Pot)) {
        pot_ = item;
        print_line("检测到罐子");
    } else if (item->item_type() == ItemType::Brain && has_bit(is_detect_items, ItemType::Brain)) {
        brain_ = item;
        print_line("检测到脑子");
    } else {
        return std::nullopt;
    }
    signal_can_attack.emit();
    return true;
}

std::optional<bool> DetectComponent::_on_detect_character(Character000Base* enemy) {
    if (!_judge_enemy_is_can_be_attack(enemy))
        return std::nullopt;
    Character000Base* target = enemy;
    if (enemy->character_type() == CharacterType::Plant) {
        // The box that was hit only points to the cell; the target may be another plant there.
        // Without one, the search moves on to the next box.
        target = get_first_be_hit_plant_in_cell(enemy);
        if (!target)
            return std::nullopt;
    }
    enemy_can_be_attacked_ = target;
    watch_death(*target);
    // A zombie with is_run_end that meets a plant with RepelsFleeingZombies ends the judgement
    // with false and neither signal, although the target is already stored.
    const auto* fleeing = dynamic_cast<const Zombie000Base*>(owner_character());
    if (fleeing && fleeing->is_run_end &&
        CharacterRegistry::plant_has_rule(enemy->get_plant_type(), PlantRule::RepelsFleeingZombies))
        return false;
    signal_can_attack.emit();
    return true;
}

Character000Base* DetectComponent::get_first_be_hit_plant_in_cell(Character000Base* plant) const {
    auto* lawn_plant = dynamic_cast<LawnPlant*>(plant);
    const LawnCell* cell = lawn_plant ? lawn_plant->plant_cell() : nullptr;
    if (!cell)
        return plant;  // not on the lawn: the plant itself is all there is
    // The order decides who takes the hit: with both a Shell and a Norm plant in the cell, the
    // Shell plant is returned.
    for (PlacePlantInCell slot : {PlacePlantInCell::Shell, PlacePlantInCell::Norm, PlacePlantInCell::Imitater,
                                  PlacePlantInCell::Down}) {
        if (Character000Base* found = character_of(cell->plant_in(slot)))
            return found;
    }
    // Reached only when the four slots above hold no character. The default status bits are 1 | 8
    // = 9, and 9 & 2 = 0, so a default detector gets null here.
    if (Character000Base* floating = character_of(cell->plant_in(PlacePlantInCell::Float))) {
        if (can_attack_plant_status & kPlantFloat)
            return floating;
        print_error("当前位置有悬浮植物，但角色不攻击悬浮植物");
        return nullptr;
    }
    print_error("当前植物格子没有植物");
    return nullptr;
}

bool DetectComponent::_judge_enemy_is_can_be_attack(Character000Base* enemy) {
    if (!enemy || enemy->is_queued_for_deletion() || is_other_lane(*enemy))
        return false;
    switch (enemy->character_type()) {
        case CharacterType::Plant: {
            // One common bit is enough. With the default 9, a plant with status 8 counts, while
            // one with only kPlantDown is refused, as 9 & 4 = 0.
            if ((enemy->curr_be_attack_status() & can_attack_plant_status) == 0)
                return false;
            if (is_attack_ladder_plant)
                return true;
            const auto* lawn_plant = dynamic_cast<const LawnPlant*>(enemy);
            const LawnCell* cell = lawn_plant ? lawn_plant->plant_cell() : nullptr;
            // A plant without a cell cannot have a ladder and therefore counts.
            return !(cell && cell->has_ladder());
        }
        case CharacterType::Zombie:
            return (enemy->curr_be_attack_status() & can_attack_zombie_status) != 0;
        case CharacterType::Null:
            break;
    }
    return false;
}

Character000Base* DetectComponent::update_first_enemy() {
    enemy_can_be_attacked_.reset();
    Character000Base* first = nullptr;
    for (const Area2D* ray : all_ray_area_) {
        for (const Area2D* area : ray->get_overlapping_areas()) {
            auto* enemy = area->owner_object_as<Character000Base>();
            if (!enemy || !_judge_enemy_is_can_be_attack(enemy))
                continue;
            // Strictly smaller, so of two enemies at the same x the one found first stays.
            if (!first || enemy->global_position().x < first->global_position().x)
                first = enemy;
        }
    }
    enemy_can_be_attacked_ = first;
    return first;
}

std::vector<Character000Base*> DetectComponent::get_all_enemy_can_be_attacked() {
    std::vector<Character000Base*> all;
    for (const Area2D* ray : all_ray_area_) {
        for (const Area2D* area : ray->get_overlapping_areas()) {
            auto* enemy = area->owner_object_as<Character000Base>();
            // An enemy with several overlapping boxes is listed once; the search in the list comes
            // before the filter.
            if (enemy && std::ranges::find(all, enemy) == all.end() && _judge_enemy_is_can_be_attack(enemy))
                all.push_back(enemy);
        }
    }
    return all;
}

void DetectComponent::owner_be_hypno() {
    update_curr_collision_lay(kLookForZombies);
    // Switching the same factor off and on clears the old target, emits signal_not_can_attack and
    // then marks a new judgement, unless another factor keeps the detector off.
    disable_component(E_IsEnableFactor::Hypno);
    enable_component(E_IsEnableFactor::Hypno);
}

bool DetectComponent::judge_zombie_in_sky() {
    for (const Area2D* ray : all_ray_area_) {
        for (const Area2D* area : ray->get_overlapping_areas()) {
            auto* zombie = area->owner_object_as<Zombie000Base>();
            if (!zombie || is_other_lane(*zombie))
                continue;
            const int status = zombie->curr_be_attack_status();
            // The status must equal kIsSky exactly, and can_attack_zombie_status must include it.
            // If no zombie fits, the stored target stays as it was.
            if ((status & can_attack_zombie_status) != 0 && status == Zombie000Base::kIsSky) {
                enemy_can_be_attacked_ = zombie;
                return true;
            }
        }
    }
    return false;
}

Character000Base* DetectComponent::update_enemy_track_bullet() {
    // The current target competes too, and stays if nothing replaces it. Example: from a ground
    // zombie at x 400, a ground one at 300 takes over, then a flying one at 500; a ground one at
    // 200 is now ignored, but a flying one at 450 wins.
    Character000Base* choice = enemy_can_be_attacked_.get();
    bool is_flying = false;
    for (Character000Base* enemy : get_all_enemy_can_be_attacked()) {
        if (enemy->character_type() == CharacterType::Plant)
            continue;
        const bool flies = enemy->curr_be_attack_status() == Zombie000Base::kIsSky;
        const bool nearer = choice && enemy->global_position().x < choice->global_position().x;
        // Once a flying zombie is chosen, only a nearer flying one replaces it.
        const bool replaces = is_flying ? flies && nearer : !choice || flies || nearer;
        if (replaces) {
            choice = enemy;
            is_flying = is_flying || flies;
        }
    }
    enemy_can_be_attacked_ = choice;
    return choice;
}

}  // namespace lk::game
