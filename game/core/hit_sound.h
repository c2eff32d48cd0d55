#pragma once
// The sound an armour layer makes when it is hit, on its own so that kind data and hit-point
// components name it without the sound service's audio and tween headers. SoundManager plays it
// (play_be_attack_SFX) and spells it SoundManager::TypeBeAttackSFX.

namespace lk::game {

enum class TypeBeAttackSFX { Null = 0, Plastic = 1, Shield = 2 };

}  // namespace lk::game
