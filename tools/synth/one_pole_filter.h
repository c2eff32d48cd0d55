#pragma once
// OnePoleFilter: a 6 dB-per-octave low-pass or high-pass filter. A cut-off of 0 passes the signal.
namespace lk::synth {

class OnePoleFilter {
  public:
    enum class Kind { LowPass, HighPass };

    OnePoleFilter(Kind kind, double cutoff_hz);
    double process(double x);

  private:
    Kind kind_;
    double a_ = 1.0;  // 1: the low-pass follows the input at once
    double low_ = 0.0;
    bool on_;
};

}  // namespace lk::synth
