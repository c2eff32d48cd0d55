#pragma once
// GridContainer: places its visible children in rows of `columns` cells, in order; hidden children take
// no cell. A column is as wide as its widest child's minimum, a row as tall as its tallest; columns
// (rows) holding a child that expands that way share the spare room equally.
#include "engine/ui/container.h"

namespace lk {

class GridContainer : public Container {
  public:
    GridContainer() : GridContainer("GridContainer") {}
    explicit GridContainer(std::string name) : Container(std::move(name)) {}

    int columns() const { return columns_; }
    // Below 1 is refused.
    void set_columns(int columns);
    double h_separation() const { return h_separation_; }
    double v_separation() const { return v_separation_; }
    void set_separation(double h, double v);

    Vector2 get_minimum_size() const override;

  protected:
    void sort_children() override;

  private:
    struct Lines {
        std::vector<double> widths, heights;
        std::vector<bool> wide, tall;  // a child expands the column / row
    };
    Lines measure() const;

    int columns_ = 1;
    double h_separation_ = 4.0;
    double v_separation_ = 4.0;
};

}  // namespace lk
