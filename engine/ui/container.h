#pragma once
// Container: a control that places its children itself. It sorts them again whenever a child comes,
// goes, shows, hides or changes its minimum size or flags, and whenever the container is resized;
// each kind decides the cells (sort_children) and fit_child_in_rect puts a child in its cell by the
// child's size flags. Hidden children take no cell. Containers let the mouse pass by default.
#include "engine/ui/control.h"

namespace lk {

class Container : public Control {
  public:
    Container() : Container("Container") {}
    explicit Container(std::string name);

    // Sorts now (nested requests during a sort are folded into it), or at the end of the SortOnce
    // that holds the container.
    void queue_sort();

    // While one lives, the container's sort requests wait and it sorts once at the end: filling it with
    // many children costs one sort, not one per child. The container must outlive it.
    class SortOnce {
      public:
        explicit SortOnce(Container& container) : container_(container) { ++container_.sort_holds_; }
        ~SortOnce();
        SortOnce(const SortOnce&) = delete;
        SortOnce& operator=(const SortOnce&) = delete;

      private:
        Container& container_;
    };
    // Puts the child in the cell: filling it, or at its minimum size at the start, centre or end.
    void fit_child_in_rect(Control& child, const Rect2& cell);

  protected:
    virtual void sort_children() {}
    // The children that take part: controls, visible.
    template <class F>
    void for_each_sorted_child(F&& f) const {
        for (Node* n : children()) {
            if (auto* c = dynamic_cast<Control*>(n); c && c->visible())
                f(*c);
        }
    }

  private:
    bool sorting_ = false;
    bool again_ = false;
    int sort_holds_ = 0;
    bool sort_held_ = false;  // a request came while held
    Vector2 last_minimum_{};
};

}  // namespace lk
