/*
 * Converts between linear gain and decibels, with minus infinity standing for silence.
 */
#include "engine/audio/audio_db.h"

#include <cmath>
#include <limits>

namespace lk {

double linear_to_db(double linear) {
    // Negated so that NaN also counts as silence.
    if (!(linear > 0.0))
        return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(linear);
}

double db_to_linear(double db) {
    if (db == -std::numeric_limits<double>::infinity())
        return 0.0;
    // For example, -20 dB gives 0.1.
    return std::pow(10.0, db / 20.0);
}

}  // namespace lk
