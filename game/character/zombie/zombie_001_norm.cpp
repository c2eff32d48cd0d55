/*
 * Ties fourteen zombie kinds to one class and keeps its clips running. _ready draws a number for
 * the idle, walk and death clips, and variant later turns that number into a clip name. In battle,
 * the end of a clip and a change of the bite both lead to play_walk_or_eat, which picks the next
 * clip from is_attack. The loop stops at death, and the end of a death clip frees the node.
 */
#include "game/character/zombie/zombie_001_norm.h"

#include <algorithm>
#include <tuple>

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_base.h"
#include "game/core/random_source.h"

namespace lk::game {

const ZombieKindClass<Zombie001Norm> kZombie001NormClass{ZombieType::Z001Norm};
const ZombieKindClass<Zombie001Norm> kZombie002FlagClass{ZombieType::Z002Flag};
const ZombieKindClass<Zombie001Norm> kZombie003ConeClass{ZombieType::Z003Cone};
const ZombieKindClass<Zombie001Norm> kZombie005BucketClass{ZombieType::Z005Bucket};
const ZombieKindClass<Zombie001Norm> kZombie007ScreenDoorClass{ZombieType::Z007ScreenDoor};
const ZombieKindClass<Zombie001Norm> kZombie008FootballClass{ZombieType::Z008Football};
const ZombieKindClass<Zombie001Norm> kZombie011DuckytubeClass{ZombieType::Z011Duckytube};
const ZombieKindClass<Zombie001Norm> kZombie026ConePainterClass{ZombieType::Z026ConePainter};
const ZombieKindClass<Zombie001Norm> kZombie027BucketPainterClass{ZombieType::Z027BucketPainter};
const ZombieKindClass<Zombie001Norm> kZombie029ArmoredClass{ZombieType::Z029Armored};
const ZombieKindClass<Zombie001Norm> kZombie036TrashcanClass{ZombieType::Z036Trashcan};
const ZombieKindClass<Zombie001Norm> kZombie037BlackFootballClass{ZombieType::Z037BlackFootball};
const ZombieKindClass<Zombie001Norm> kZombie038BrickClass{ZombieType::Z038Brick};
const ZombieKindClass<Zombie001Norm> kZombie039WaterPotClass{ZombieType::Z039WaterPot};

Zombie001Norm::Zombie001Norm(ZombieType kind) : Zombie000Base("Zombie001Norm", kind) {
    register_method("anim_death_start", [this](const VariantList&) {
        anim_death_start();
        return Variant();
    });
}

void Zombie001Norm::_ready() {
    Zombie000Base::_ready();
    RandomSource& random = RandomSource::global();
    const AnimationPlayer* clips = player();
    for (auto [clip, status, max] : {std::tuple{std::string_view("idle"), &idle_status, &idle_status_max},
                                     std::tuple{kWalk, &walk_status, &walk_status_max},
                                     std::tuple{kDeath, &death_status, &death_status_max}}) {
        // Counts down until a clip with that number exists, and stops at 1 without looking for the
        // plain clip. With a maximum of 2 and no "walk2" it drops to 1, so the draw below can give
        // nothing but 1. Without a player the maximum stays as it was set.
        while (clips && *max > 1 && !clips->has_animation(variant(clip, *max)))
            --*max;
        *status = int(random.randi_range(1, std::max(1, *max)));
    }
    for (const WeakRef<Node2D>& ref : init_sprite_random) {
        if (Node2D* sprite = ref.get())
            sprite->set_visible(random.randi_range(0, 1) == 1);
    }
    if (is_seaweed)
        dress_seaweed();
}

void Zombie001Norm::dress_seaweed() {
    std::array<std::string_view, kSeaweed.size()> order = kSeaweed;
    RandomSource& random = RandomSource::global();
    // Shuffles from the end: i runs from 4 down to 1 and swaps with a slot at or below it, itself
    // included. The constant list stays untouched because order is a copy.
    for (size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[size_t(random.randi_range(0, int64_t(i)))]);
    // The first three names of the shuffled order are shown and the other two are hidden outright,
    // so the visibility saved in the scene does not matter.
    for (size_t i = 0; i < order.size(); ++i) {
        if (auto* sprite = get_node_as<CanvasItem>(order[i]))
            sprite->set_visible(i < size_t(kSeaweedShown));
    }
    if (auto* bucket = get_node_as<CanvasItem>(kBucketSeaweed))
        bucket->set_visible(true);
}

void Zombie001Norm::anim_death_start() {
    if (auto* arm = get_node_as<CanvasItem>(kInnerArm))
        arm->set_visible(true);
}

void Zombie001Norm::ready_norm() {
    Zombie000Base::ready_norm();
    AnimationPlayer* clips = player();
    if (!clips)
        return;
    signal_character_death.connect(this, [this, clips] {
        anim_death_start();
        clips->play(variant(kDeath, death_status));
    });
    clips->animation_finished.connect(this, [this](const std::string& name) { on_clip_finished(name); });
    // The signal's flag is dropped. play_walk_or_eat reads is_attack instead, which must already
    // hold the new value when this handler runs.
    if (AttackComponentBase* bite = attack_component())
        bite->signal_change_is_attack.connect(this, [this](bool) { play_walk_or_eat(); });
    // The first clip has to be started by hand, since the loop otherwise waits for a clip to end
    // or a bite to change.
    play_walk_or_eat();
}

std::string Zombie001Norm::variant(std::string_view clip, int status) {
    return status <= 1 ? std::string(clip) : std::string(clip) + std::to_string(status);
}

void Zombie001Norm::on_clip_finished(std::string_view name) {
    // Matches by prefix, so "death2" frees the zombie just as "death" does. Once it is dead, the
    // end of another clip starts nothing and cannot replace the death clip.
    if (name.starts_with(kDeath))
        queue_free();
    else if (!is_death)
        play_walk_or_eat();
}

void Zombie001Norm::play_walk_or_eat() {
    AnimationPlayer* clips = player();
    if (!clips || is_death)
        return;
    const std::string next = is_attack ? eat_clip() : walk_clip();
    // A repeated call leaves a running clip alone instead of starting it over. A clip that has
    // ended is played again under the same name, which is how the walk repeats.
    if (clips->current_animation() != next || !clips->is_playing())
        clips->play(next);
}

}  // namespace lk::game
