/*
 * Computes the level straight from the time, with no state carried between calls, so times may be
 * asked for in any order.
 */
#include "tools/synth/envelope_shape.h"

namespace lk::synth {

namespace {

double cubic_fall(double x) {
    const double r = 1.0 - x;
    return r * r * r;
}

}  // namespace

// The release starts from the level reached at the end of the hold: with an attack of 0.1 s and a
// hold of 0.05 s it falls from 0.5, without a jump. held_level() reads env_, which must therefore
// stay declared before release_from_.
EnvelopeShape::EnvelopeShape(const Envelope& envelope, double hold)
    : env_(envelope), hold_(hold), release_from_(held_level(hold)) {}

double EnvelopeShape::held_level(double t) const {
    if (t < env_.attack)
        return t / env_.attack;
    t -= env_.attack;
    if (t < env_.decay)
        return env_.sustain + (1.0 - env_.sustain) * cubic_fall(t / env_.decay);
    return env_.sustain;
}

double EnvelopeShape::level(double t) const {
    if (t < 0.0)
        return 0.0;
    if (t < hold_)
        return held_level(t);
    if (env_.release <= 0.0)
        return 0.0;
    const double x = (t - hold_) / env_.release;
    return x >= 1.0 ? 0.0 : release_from_ * cubic_fall(x);
}

}  // namespace lk::synth
