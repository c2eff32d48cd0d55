#pragma once
// Range: a control holding a value between min_value and max_value, snapped to steps of `step` from
// min_value (a step of 0 keeps any value). value_changed goes out whenever the value changes.
#include "engine/ui/control.h"

namespace lk {

class Range : public Control {
  public:
    Range() : Range("Range") {}
    explicit Range(std::string name) : Control(std::move(name)) {}

    double value() const { return value_; }
    void set_value(double value);
    // As set_value, without the signal.
    void set_value_no_signal(double value);
    double min_value() const { return min_; }
    void set_min(double min);
    double max_value() const { return max_; }
    void set_max(double max);
    double step() const { return step_; }
    void set_step(double step);
    // Where the value lies between min and max, 0 .. 1 (0 for an empty range).
    double ratio() const;
    void set_ratio(double ratio);

    // value, min_value, max_value, step; then Control's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<double> value_changed;

  private:
    double valid(double value) const;

    double value_ = 0.0;
    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
};

}  // namespace lk
