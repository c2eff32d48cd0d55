#pragma once
// Easing curves for tweens: each maps progress 0..1 to 0..1 (Back overshoots on the way) and gives
// exactly 0 at 0 and 1 at 1.
namespace lk {

enum class TransitionType { Linear, Sine, Quad, Cubic, Back, Expo };
enum class EaseType { In, Out, InOut };

double ease(double t, TransitionType trans, EaseType ease);

}  // namespace lk
