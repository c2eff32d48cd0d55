/*
 * Fills two street panels with idle zombies built from the registry's scenes.
 * create_prepare_show_zombies settles how many of each kind stand there, and create_show_zombie
 * builds each one, sets it up and keeps a weak reference. delete_prepare_show_zombies walks those
 * references, so a zombie missing from the array would not be cleared. The wave create manager
 * must be initialised beforehand, because its zombie_disappear setting is read for each zombie.
 */
#include "game/manager/zm_zombie_show_in_start.h"

#include "engine/core/log.h"
#include "game/core/global.h"
#include "game/manager/zm_zombie_wave_create_manager.h"
#include "game/manager/zm_zombie_wave_manager.h"
#include "game/manager/zombie_manager.h"

namespace lk::game {

ZombieShowInStart::ZombieShowInStart(ZombieManager& zombie_manager, RandomSource& random)
    : Node2D("ZombieShowInStart"), zombie_manager_(zombie_manager), random_(&random) {
    show_zombie_panel_ = make_child<Node2D>("ShowZombiePanel");
    show_zombie_panel_->set_position(kShowZombiePanelPosition);
    show_zombie_panel_->set_z_index(kShowZombieZ);
    show_zombie_panel_2_ = make_child<Node2D>("ShowZombiePanel2");
    show_zombie_panel_2_->set_position(kShowZombiePanel2Position);
    show_zombie_panel_2_->set_z_index(kShowZombieZ);
}

void ZombieShowInStart::create_prepare_show_zombies() {
    for (ZombieType kind : zombie_manager_.zombie_refresh_types) {
        // An entry in the special map replaces the default range; the flag zombie's 0 to 0 makes
        // the loop below run zero times.
        auto special = special_show_zombie_num_range.find(kind);
        const auto [low, high] =
            special != special_show_zombie_num_range.end() ? special->second : default_show_zombie_num_range;
        const int64_t count = random_->randi_range(low, high);
        for (int64_t i = 0; i < count; ++i)
            create_show_zombie(kind, *show_zombie_panel_, kShowZombiePanelSize);
    }
    if (zombie_manager_.is_bungi)
        create_show_zombie(ZombieType::Z021Bungi, *show_zombie_panel_2_, kShowZombiePanel2Size);
}

Zombie000Base* ZombieShowInStart::create_show_zombie(ZombieType zombie_type, Node2D& panel,
                                                     Vector2 panel_size) {
    // Both coordinates are drawn before the scene is looked up, x first, so a kind without a scene
    // still uses up two random numbers.
    const Vector2 at{random_->randf_range(0.0, panel_size.x), random_->randf_range(0.0, panel_size.y)};
    const Global* global = Global::singleton();
    std::unique_ptr<Node> made =
        global ? global->character_registry().get_zombie_info(zombie_type).zombie_scenes.instantiate()
               : nullptr;
    auto* zombie = dynamic_cast<Zombie000Base*>(made.get());
    if (!zombie) {
        print_error("zombie preview: kind " + std::to_string(int(zombie_type)) +
                    " has no zombie scene; not shown");
        return nullptr;
    }
    // Ownership passes from the Node pointer to the typed one only after the cast has succeeded;
    // on failure made still owns the node and frees it on return.
    made.release();
    std::unique_ptr<Zombie000Base> owned(zombie);
    const ResourceLevelData* level = zombie_manager_.game_para();
    // The show setup is given before the zombie joins the panel, so it enters the tree already
    // marked as a display piece. Without level data both size flags are false.
    owned->init_zombie({
        {Zombie000Base::E_ZInitAttr::CharacterInitType,
         Variant(int(Character000Base::E_CharacterInitType::IsShow))},
        {Zombie000Base::E_ZInitAttr::CurrZombieRowType, Variant(int(ZombieRowType::Land))},
        {Zombie000Base::E_ZInitAttr::IsMiniZombie, Variant(level && level->is_mini_zombie)},
        {Zombie000Base::E_ZInitAttr::IsBigZombie, Variant(level && level->is_big_zombie)},
    });
    if (zombie_manager_.zombie_wave_manager().zombie_wave_create_manager().zombie_disappear())
        owned->set_visible(false);
    Zombie000Base* shown = panel.add_child(std::move(owned));
    shown->set_position(at);
    show_zombies_array_.emplace_back(shown);
    return shown;
}

void ZombieShowInStart::delete_prepare_show_zombies() {
    for (const WeakRef<Zombie000Base>& zombie : show_zombies_array_) {
        // A zombie may already be gone, in which case its weak reference gives null and is
        // skipped.
        if (Zombie000Base* alive = zombie.get())
            alive->queue_free();
    }
    show_zombies_array_.clear();
}

}  // namespace lk::game
