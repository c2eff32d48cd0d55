#pragma once
// Volume conversions between linear factors and decibels: dB = 20 · log10(linear). A factor of 0 is
// -inf dB (silence) and -inf dB is a factor of 0, so muting round-trips.
namespace lk {

double linear_to_db(double linear);
double db_to_linear(double db);

}  // namespace lk
