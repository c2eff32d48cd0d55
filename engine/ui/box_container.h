#pragma once
// BoxContainer: lines its visible children up in a row (or a column), `separation` apart, each at
// least its minimum length. Room to spare goes to the children that expand along the line, by their
// stretch ratios (a child whose share would be below its minimum keeps the minimum); with none
// expanding, the line sits at the start, centre or end. Across the line each child is fitted to the
// box by its size flags.
#include "engine/ui/container.h"

namespace lk {

class BoxContainer : public Container {
  public:
    enum class Alignment { Begin, Center, End };

    BoxContainer(bool vertical, std::string name);

    bool vertical() const { return vertical_; }
    double separation() const { return separation_; }
    void set_separation(double separation);
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);

    Vector2 get_minimum_size() const override;

  protected:
    void sort_children() override;

  private:
    bool vertical_;
    double separation_ = 4.0;
    Alignment alignment_ = Alignment::Begin;
};

}  // namespace lk
