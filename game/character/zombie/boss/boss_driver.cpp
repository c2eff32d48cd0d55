/*
 * Gives the driver its animation player and keeps that player in step with the boss. add_player
 * builds the player inside the dome of a scene; _ready later looks it up by the same path and
 * turns on the physics step only when both boss and player exist. States are translated to clips
 * through STATE_TO_ANIM, and both play methods are registered by name so that they can be called
 * with a variant list.
 */
#include "game/character/zombie/boss/boss_driver.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/character/character_clip.h"
#include "game/character/zombie/boss/zombie_026_boss.h"

namespace lk::game {

namespace {

constexpr std::string_view kClipPrefix = "Zombie_Boss_driver_";

}  // namespace

// A call without arguments is ignored; otherwise the first argument, as text, names the state or
// clip.
BossDriver::BossDriver() : Node("BossDriver") {
    register_method("play_driver_state", [this](const VariantList& args) {
        if (!args.empty())
            play_driver_state(args[0].to_string());
        return Variant();
    });
    register_method("play_driver_anim", [this](const VariantList& args) {
        if (!args.empty())
            play_driver_anim(args[0].to_string());
        return Variant();
    });
}

void BossDriver::add_player(Node& root, const CharacterKindEntry& entry) {
    Node* dome = root.get_node(kDome);
    if (!dome)
        return;
    auto player = std::make_unique<AnimationPlayer>(std::string(kPlayerName));
    // The file name is the clip name without the common prefix: "Zombie_Boss_driver_flag_loop"
    // becomes "<rig>/driver_flag_loop.json". A clip that does not load is left out, and
    // play_driver_anim later skips it through has_animation.
    for (const auto& [state, clip] : STATE_TO_ANIM) {
        const std::string file =
            entry.rig + "/driver_" + std::string(clip.substr(kClipPrefix.size())) + ".json";
        if (Ref<AnimationClip> loaded = CharacterClip::clip_of(file))
            player->add_animation(std::string(clip), loaded);
    }
    AnimationPlayer* added = dome->add_child(std::move(player));
    added->set_owner(&root);
}

void BossDriver::_ready() {
    auto* owner = dynamic_cast<Zombie026Boss*>(parent());
    if (!owner)
        return;
    auto* player = owner->get_node_as<AnimationPlayer>(std::string(kDome) + "/" + std::string(kPlayerName));
    if (!player) {
        print_warning("boss driver: the driver's animation player was not found");
        return;
    }
    boss_ = owner;
    player_ = player;
    set_physics_process(true);
}

void BossDriver::_physics_process(double /*delta*/) {
    const Zombie026Boss* owner = boss_.get();
    AnimationPlayer* player = player_.get();
    if (!owner || !player)
        return;
    // Both remembered flags start false, so a boss that is neither frozen nor slowed leaves the
    // player's speed untouched.
    if (owner->_is_frozen == last_frozen_ && owner->_is_decelerated == last_decelerated_)
        return;
    last_frozen_ = owner->_is_frozen;
    last_decelerated_ = owner->_is_decelerated;
    // Freeze wins over slow: with both flags set the speed is 0, and when only the freeze ends it
    // becomes decelerate_speed_scale, not 1.
    player->set_speed_scale(last_frozen_ ? 0.0 : last_decelerated_ ? owner->decelerate_speed_scale : 1.0);
}

void BossDriver::play_driver_anim(std::string_view clip, double /*blend*/) {
    AnimationPlayer* player = player_.get();
    if (player && player->has_animation(clip))
        player->play(clip);
}

void BossDriver::play_driver_state(std::string_view state, double blend) {
    const auto* found = std::ranges::find(STATE_TO_ANIM, state, &StateClip::first);
    if (found != STATE_TO_ANIM.end())
        play_driver_anim(found->second, blend);
}

}  // namespace lk::game
