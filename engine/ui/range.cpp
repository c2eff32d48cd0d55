/*
 * Keeps a number within limits and on a grid of steps. Each setter stores the value through
 * valid(), and changing a limit or the step runs set_value again, so value_changed goes out if
 * that moves the value.
 */
#include "engine/ui/range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace lk {

// Snapping counts from min_ and clamping comes last, so the maximum is reachable even off the
// grid: for 0 to 10 in steps of 4, 9 gives 8, while 10 rounds to 12 and is clamped to 10. NaN and
// infinities become min_.
double Range::valid(double value) const {
    if (!std::isfinite(value))
        value = min_;
    if (step_ > 0.0)
        value = min_ + std::round((value - min_) / step_) * step_;
    return std::clamp(value, min_, std::max(min_, max_));
}

void Range::set_value(double value) {
    value = valid(value);
    if (value == value_)
        return;
    value_ = value;
    value_changed.emit(value_);
}

void Range::set_value_no_signal(double value) {
    value_ = valid(value);
}

void Range::set_min(double min) {
    LK_FAIL_COND(!std::isfinite(min), "the minimum must be a number");
    min_ = min;
    // Pushes the other limit along so that min_ never exceeds max_: a minimum of 120 on 0 to 100
    // makes both 120.
    max_ = std::max(max_, min_);
    set_value(value_);
}

void Range::set_max(double max) {
    LK_FAIL_COND(!std::isfinite(max), "the maximum must be a number");
    max_ = max;
    min_ = std::min(min_, max_);
    set_value(value_);
}

void Range::set_step(double step) {
    // The negated test also catches NaN, for which every comparison is false.
    LK_FAIL_COND(!(step >= 0.0), "a negative step");
    step_ = step;
    set_value(value_);
}

double Range::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

void Range::set_ratio(double ratio) {
    set_value(min_ + std::clamp(ratio, 0.0, 1.0) * (max_ - min_));
}

bool Range::set_property(std::string_view name, const Variant& value) {
    if (!value.is_number())
        return Control::set_property(name, value);
    if (name == "value")
        set_value(value.to_real());
    else if (name == "min_value")
        set_min(value.to_real());
    else if (name == "max_value")
        set_max(value.to_real());
    else if (name == "step")
        set_step(value.to_real());
    else
        return Control::set_property(name, value);
    return true;
}

Variant Range::get_property(std::string_view name) const {
    if (name == "value")
        return value_;
    if (name == "min_value")
        return min_;
    if (name == "max_value")
        return max_;
    if (name == "step")
        return step_;
    return Control::get_property(name);
}

}  // namespace lk
