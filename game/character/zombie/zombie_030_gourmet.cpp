/*
 * Runs the gourmet's eating as a coroutine instead of a plain bite. The attack component's signal
 * starts swallow_while_eating(), which repeats one swallow per eat clip until the attack ends or
 * the zombie dies. The flag swallowing_ keeps it to one loop at a time.
 */
#include "game/character/zombie/zombie_030_gourmet.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_zombie_gourmet.h"

namespace lk::game {

const ZombieKindClass<Zombie030Gourmet> kZombie030GourmetClass{ZombieType::Z030Gourmet};

void Zombie030Gourmet::ready_norm() {
    Zombie001Norm::ready_norm();
    if (AttackComponentBase* bite = attack_component()) {
        bite->signal_change_is_attack.connect(this, [this](bool attacking) {
            if (attacking && !swallowing_)
                run(swallow_while_eating());
        });
    }
}

Task Zombie030Gourmet::swallow_while_eating() {
    swallowing_ = true;
    const AnimationPlayer* clips = player();
    const double cycle = clips && clips->has_animation(std::string(kEat))
                             ? clips->get_animation(std::string(kEat))->length()
                             : 1.0;
    // The component is fetched again after the wait, since it may have changed during the clip. If
    // the attack stops and resumes within one cycle, this same loop carries on, because
    // swallowing_ is still true.
    while (is_attack && !is_death) {
        auto* bite = dynamic_cast<AttackComponentZombieGourmet*>(attack_component());
        if (!bite)
            break;
        bite->anim_start();
        co_await wait(cycle);
        if (auto* still = dynamic_cast<AttackComponentZombieGourmet*>(attack_component()))
            still->attack_once();
    }
    swallowing_ = false;
}

}  // namespace lk::game
