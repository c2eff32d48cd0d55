#pragma once
// Curve: a value over a particle's life (0 at birth, 1 at death) given by points and joined by
// straight lines; held flat before the first and after the last point. An empty curve is 1 throughout.
#include <initializer_list>
#include <vector>

namespace lk {

class Curve {
  public:
    struct Point {
        double offset;
        double value;
    };

    Curve() = default;
    // Points are kept in offset order.
    Curve(std::initializer_list<Point> points);
    void add_point(double offset, double value);

    bool is_empty() const { return points_.empty(); }
    const std::vector<Point>& points() const { return points_; }
    double sample(double offset) const;

  private:
    std::vector<Point> points_;
};

}  // namespace lk
