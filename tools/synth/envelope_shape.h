#pragma once
// EnvelopeShape: the level of an ADSR envelope over time for a note held `hold` seconds. The attack
// rises linearly; decay and release fall along a cubic curve (fast at first, then a long tail), which
// sounds closer to a struck or plucked body than a straight line.
#include "tools/synth/recipe.h"

namespace lk::synth {

class EnvelopeShape {
  public:
    EnvelopeShape(const Envelope& envelope, double hold);

    // Seconds from the note's start: the level in 0..1.
    double level(double t) const;
    // When the release has ended.
    double end() const { return hold_ + env_.release; }

  private:
    double held_level(double t) const;

    Envelope env_;
    double hold_;
    double release_from_;
};

}  // namespace lk::synth
