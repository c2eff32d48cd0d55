#pragma once
// BandPassFilter: a resonant band-pass (a state-variable filter in its trapezoidal form, stable while its
// centre moves every sample). Its gain at the centre is 1 whatever the resonance, so a narrow band is
// as loud as a wide one at its peak. Layered at the formants of a vowel it makes a voice of a saw wave.
namespace lk::synth {

class BandPassFilter {
  public:
    // A centre of 0 passes the signal unchanged.
    BandPassFilter(double centre_hz, double resonance);
    // The next output; centre_hz may differ from the last call (a glide).
    double process(double x, double centre_hz);

  private:
    double k_;  // 1 / resonance
    double ic1_ = 0.0;
    double ic2_ = 0.0;
    double centre_ = -1.0;  // the centre the coefficients below were made for
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    bool on_;
};

}  // namespace lk::synth
