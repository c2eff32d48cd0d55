#pragma once
// Gradient: a colour over a particle's life (0 at birth, 1 at death) given by colour stops and mixed
// linearly between them; held before the first and after the last stop. An empty gradient is white.
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace lk {

class Gradient {
  public:
    struct Stop {
        double offset;
        Color color;
    };

    Gradient() = default;
    // Stops are kept in offset order.
    Gradient(std::initializer_list<Stop> stops);
    void add_stop(double offset, Color color);

    bool is_empty() const { return stops_.empty(); }
    const std::vector<Stop>& stops() const { return stops_; }
    Color sample(double offset) const;

  private:
    std::vector<Stop> stops_;
};

}  // namespace lk
