/*
 * Splits body damage by attack mode: reduced modes set the hit points here, the rest go on to
 * HpComponentZombie in full.
 */
#include "game/character/components/z028_armored.h"

namespace lk::game {

void Z028Armored::body_loss(int rest, AttackMode bullet_mode) {
    switch (bullet_mode) {
        case AttackMode::Norm:
        case AttackMode::Penetration:
            // With 100 points and a rest of 4 this gives 99.2, cut to 99; in Real 4 / 5 is 0 and
            // the body keeps 100.
            set_curr_hp(int(curr_hp() - 0.2 * rest));
            return;
        case AttackMode::Real:
            set_curr_hp(curr_hp() - rest / 5);
            return;
        case AttackMode::BowlingFront:
        case AttackMode::BowlingSide:
        case AttackMode::Hammer:
        case AttackMode::Ponsined:
            break;
    }
    HpComponentZombie::body_loss(rest, bullet_mode);
}

}  // namespace lk::game
