#pragma once
// E_WaveType: the kind of a wave. Every tenth wave (9, 19, ...) is a flag wave, the one before it the
// wave before a flag, and the last wave of a round the final wave.
namespace lk::game {

enum class E_WaveType { Norm, FlagFront, Flag, Final };

}  // namespace lk::game
