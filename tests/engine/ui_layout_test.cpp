/*
 * Checks the layout rules of the interface controls: anchors, minimum sizes, boxes, grids, nesting
 * and scrolling. Every test builds a small tree under the fixture's screen, changes a size, flag
 * or child, and reads the resulting rectangles straight away, with no frame or flush in between,
 * so layout must be up to date as soon as a setter returns. The one exception is a held sort,
 * where changes pile up until the holder goes out of scope. Expected numbers are worked out by
 * hand from minimum sizes, separations and spare room, so a changed default separation breaks some
 * of them.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/v_box_container.h"
#include "engine/ui/v_scroll_bar.h"
#include "engine/ui_fixtures.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using LayoutTest = test::GuiTest;
using Preset = Control::Preset;

// Builds a child whose minimum size is known exactly, so that a test can compute the layout around
// it. The child joins the parent before its minimum and flags are set, so one call can make a
// container sort several times.
Control* fixed(Node* parent, const std::string& name, Vector2 min, int h_flags = Control::Fill,
               int v_flags = Control::Fill) {
    auto* c = parent->make_child<Control>(name);
    c->set_custom_minimum_size(min);
    c->set_size_flags_horizontal(h_flags);
    c->set_size_flags_vertical(v_flags);
    return c;
}

TEST_F(LayoutTest, AnchorsFollowTheParentsSize) {
    auto* parent = control<Control>(screen(), "Parent", {0, 0, 400, 300});
    auto* full = parent->make_child<Control>("Full");
    full->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* centre = control<Control>(parent, "Centre", {0, 0, 100, 50});
    centre->set_anchors_and_offsets_preset(Preset::Center);
    auto* corner = control<Control>(parent, "Corner", {0, 0, 20, 20});
    corner->set_anchors_and_offsets_preset(Preset::BottomRight);
    EXPECT_EQ(full->get_rect(), (Rect2{0, 0, 400, 300}));
    EXPECT_EQ(centre->get_rect(), (Rect2{150, 125, 100, 50}));
    EXPECT_EQ(corner->get_rect(), (Rect2{380, 280, 20, 20}));

    // Only the parent changes here; the children must follow through their anchors. The centred
    // one keeps its size and moves to (600 - 100) / 2 = 250 and (500 - 50) / 2 = 225.
    parent->set_size({600, 500});
    EXPECT_EQ(full->get_rect(), (Rect2{0, 0, 600, 500}));
    EXPECT_EQ(centre->get_rect(), (Rect2{250, 225, 100, 50}));
    EXPECT_EQ(corner->get_rect(), (Rect2{580, 480, 20, 20}));

    // Outside any control, anchors refer to the canvas.
    auto* bar = screen()->make_child<Control>("Bar");
    bar->set_anchors_preset(Preset::BottomWide);
    // The top offset counts from the anchor at the canvas's bottom edge: 600 - 40 = 560.
    bar->set_offset(Control::Top, -40);
    EXPECT_EQ(bar->get_rect(), (Rect2{0, 560, 800, 40}));
}

TEST_F(LayoutTest, SetAnchorKeepsTheEdgeOrTheOffset) {
    auto* parent = control<Control>(screen(), "Parent", {0, 0, 200, 100});
    auto* c = control<Control>(parent, "C", {50, 0, 20, 10});
    // By default the edge stays put and the offset absorbs the change: the anchor moves to 0.5 x
    // 200 = 100, so an edge at 50 needs an offset of -50.
    c->set_anchor(Control::Left, 0.5);
    EXPECT_DOUBLE_EQ(c->position().x, 50);
    EXPECT_DOUBLE_EQ(c->offset(Control::Left), -50);
    // With true the offset of -50 is kept instead, so the edge moves to 0 - 50 = -50.
    c->set_anchor(Control::Left, 0.0, true);
    EXPECT_DOUBLE_EQ(c->position().x, -50);
}

TEST_F(LayoutTest, ControlsNeverShrinkBelowTheirMinimum) {
    auto* label = control<Label>(screen(), "Label", {0, 0, 10, 10});
    label->set_text("a longer line of text");
    const Vector2 min = label->get_combined_minimum_size();
    EXPECT_GT(min.x, 100);
    EXPECT_EQ(label->size(), min);
    label->set_size({1, 1});
    EXPECT_EQ(label->size(), min);
    label->set_custom_minimum_size({300, 60});
    EXPECT_EQ(label->size(), (Vector2{300, 60}));

    label->set_autowrap(true);
    // The 300 wide custom minimum has to go first, or it would override the width of 90 and the
    // text would have no reason to wrap.
    label->set_custom_minimum_size({});
    label->set_size({90, 0});
    EXPECT_GE(label->line_count(), 2);
    EXPECT_DOUBLE_EQ(label->size().x, 90);
    EXPECT_GE(label->size().y, label->get_combined_minimum_size().y);
}

TEST_F(LayoutTest, BoxSharesSpareRoomByStretchRatio) {
    auto* box = control<HBoxContainer>(screen(), "Box", {0, 0, 400, 50});
    box->set_separation(10);
    Control* a = fixed(box, "A", {50, 20});
    Control* b = fixed(box, "B", {0, 20}, Control::Fill | Control::Expand);
    Control* c = fixed(box, "C", {0, 30}, Control::Fill | Control::Expand, Control::ShrinkCenter);
    c->set_size_flags_stretch_ratio(2);
    // 400 - 2 x 10 - 50 = 330 spare, shared 1 : 2.
    EXPECT_EQ(a->get_rect(), (Rect2{0, 0, 50, 50}));
    EXPECT_EQ(b->get_rect(), (Rect2{60, 0, 110, 50}));
    EXPECT_EQ(c->get_rect(), (Rect2{180, 10, 220, 30}));

    // A child whose share would be below its minimum keeps the minimum; the other gets the rest.
    b->set_custom_minimum_size({200, 20});
    // An even 1 : 2 split would give B only 110, under its minimum of 200. C is left with 330 -
    // 200 = 130 and starts at 60 + 200 + 10 = 270.
    EXPECT_EQ(b->get_rect(), (Rect2{60, 0, 200, 50}));
    EXPECT_EQ(c->get_rect(), (Rect2{270, 10, 130, 30}));
    EXPECT_EQ(box->get_combined_minimum_size(), (Vector2{270, 30}));
}

TEST_F(LayoutTest, BoxWithoutExpandersAlignsAndSkipsHiddenChildren) {
    struct Case {
        BoxContainer::Alignment alignment;
        double first_y;
    };
    // The visible rows take 40 + 60 of the 200 high box, so 100 is spare: none, half or all of it
    // goes above the first row.
    for (const Case& k : {Case{BoxContainer::Alignment::Begin, 0}, Case{BoxContainer::Alignment::Center, 50},
                          Case{BoxContainer::Alignment::End, 100}}) {
        auto* box = control<VBoxContainer>(screen(), "Box", {0, 0, 100, 200});
        box->set_separation(0);
        box->set_alignment(k.alignment);
        Control* a = fixed(box, "A", {10, 40});
        Control* hidden = fixed(box, "Hidden", {10, 500});
        hidden->hide();
        Control* b = fixed(box, "B", {10, 60}, Control::ShrinkEnd);
        EXPECT_DOUBLE_EQ(a->position().y, k.first_y);
        EXPECT_EQ(b->get_rect(), (Rect2{90, k.first_y + 40, 10, 60}));
        hidden->show();  // now it takes its room again
        // The rows now need 40 + 500 + 60 = 600, more than the box's 200, so no spare room is left
        // to align. The max gives 0 in all three cases, and B lands at 40 + 500 = 540.
        EXPECT_DOUBLE_EQ(b->position().y, std::max(0.0, k.first_y - 250) + 540);
        box->free_now();
    }
}

// A box that counts its sorts.
class CountingBox : public VBoxContainer {
  public:
    int sorts = 0;

  protected:
    void sort_children() override {
        ++sorts;
        VBoxContainer::sort_children();
    }
};

TEST_F(LayoutTest, SortOnceFoldsTheSortsOfManyChangesIntoOne) {
    auto* box = screen()->make_child<CountingBox>();
    box->set_rect({0, 0, 100, 30000});  // room for every row: no sort grows the box and sorts again
    box->set_separation(0);
    Control* first = fixed(box, "First", {10, 40});
    // Building the box and its first child has already sorted, so the count restarts here.
    box->sorts = 0;
    std::vector<Control*> added;
    {
        // The holder needs a name: an unnamed temporary would be destroyed at the end of this
        // statement and hold nothing.
        const Container::SortOnce sort_once(*box);
        for (int i = 0; i < 1000; ++i)
            added.push_back(fixed(box, "Row", {10, 20}));
        first->hide();
        box->move_child(added.back(), 0);
        box->queue_sort();
        EXPECT_EQ(box->sorts, 0) << "held until the end";
    }
    EXPECT_EQ(box->sorts, 1);
    EXPECT_DOUBLE_EQ(added.back()->position().y, 0.0) << "the moved row comes first";
    EXPECT_DOUBLE_EQ(added.front()->position().y, 20.0) << "the hidden one takes no room";
    // The moved row takes slot 0, which pushes added[i] to slot i + 1; added[998] is therefore the
    // last row, in slot 999.
    EXPECT_DOUBLE_EQ(added[998]->position().y, 999 * 20.0);
    { const Container::SortOnce unchanged(*box); }
    EXPECT_EQ(box->sorts, 1) << "nothing asked, no sort";
    fixed(box, "After", {10, 20});
    // Not an exact count, because the helper adds the child and then sets several properties, each
    // of which may sort.
    EXPECT_GT(box->sorts, 1) << "unheld, a change sorts at once again";
    EXPECT_DOUBLE_EQ(box->get_node_as<Control>("After")->position().y, 1000 * 20.0);
}

TEST_F(LayoutTest, GridPlacesVisibleChildrenRowByRow) {
    auto* grid = control<GridContainer>(screen(), "Grid", {0, 0, 100, 100});
    grid->set_columns(3);
    grid->set_separation(5, 5);
    std::vector<Control*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(fixed(grid, "C" + std::to_string(i), {10.0 + i, 20}));
    // Minimum widths are 10 + i, so the widest cell of each column shows which cells share it.
    cells[1]->hide();  // takes no cell: the others move up
    // Visible order: C0 C2 C3 / C4 C5 C6 ; column widths 14 (C0, C4), 15 (C2, C5), 16 (C3, C6).
    EXPECT_EQ(cells[0]->get_rect(), (Rect2{0, 0, 14, 20}));
    EXPECT_EQ(cells[2]->get_rect(), (Rect2{19, 0, 15, 20}));
    EXPECT_EQ(cells[3]->get_rect(), (Rect2{39, 0, 16, 20}));
    EXPECT_EQ(cells[4]->get_rect(), (Rect2{0, 25, 14, 20}));
    EXPECT_EQ(cells[6]->get_rect(), (Rect2{39, 25, 16, 20}));
    EXPECT_EQ(grid->get_combined_minimum_size(), (Vector2{55, 45}));

    cells[5]->set_size_flags_horizontal(Control::Fill | Control::Expand);  // column 2 takes the spare room
    // The columns need 14 + 15 + 16 + 2 x 5 = 55 of 100, so the second one grows by 45 to 60. C2
    // widens too, although only C5 asked to expand.
    EXPECT_EQ(cells[2]->get_rect(), (Rect2{19, 0, 60, 20}));
    EXPECT_EQ(cells[3]->get_rect(), (Rect2{84, 0, 16, 20}));

    test::LogCapture log;
    // A column count of 0 is refused: the old value stays and one error is logged.
    grid->set_columns(0);
    EXPECT_EQ(grid->columns(), 3);
    EXPECT_EQ(log.error_count(), 1);
}

TEST_F(LayoutTest, NestedContainersGrowWithTheirContent) {
    auto* outer = control<VBoxContainer>(screen(), "Outer", {0, 0, 10, 10});
    auto* inner = outer->make_child<HBoxContainer>("Inner");
    Control* a = fixed(inner, "A", {40, 30});
    EXPECT_EQ(outer->size(), (Vector2{40, 30}));
    a->set_custom_minimum_size({70, 35});
    EXPECT_EQ(inner->size(), (Vector2{70, 35}));
    EXPECT_EQ(outer->size(), (Vector2{70, 35}));
    fixed(outer, "B", {10, 10});
    // Heights add up with the default separation of 4, 35 + 4 + 10 = 49, while the width is that
    // of the widest child.
    EXPECT_EQ(outer->size(), (Vector2{70, 49}));
}

TEST_F(LayoutTest, ScrollContainerClipsItsContent) {
    auto* scroll = control<ScrollContainer>(screen(), "Scroll", {100, 100, 200, 100});
    auto* list = scroll->make_child<VBoxContainer>("List");
    std::vector<ColorRect*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* r = list->make_child<ColorRect>("R" + std::to_string(i));
        r->set_custom_minimum_size({0, 50});
        r->set_color({0.1f * float(i + 1), 1, 1, 1});
        rows.push_back(r);
    }
    EXPECT_EQ(list->size().x, 200);  // fills the width, which does not scroll
    // Five rows and four default gaps of 4 make 266, of which 100 is in view, leaving 166 to
    // scroll.
    EXPECT_DOUBLE_EQ(scroll->max_scroll().y, 5 * 50 + 4 * 4 - 100);
    EXPECT_TRUE(scroll->v_scroll_bar()->visible());
    scroll->set_scroll({0, 60});
    EXPECT_DOUBLE_EQ(rows[1]->get_screen_rect().position.y, 100 + 54 - 60);

    Canvas canvas;
    NullRenderer out(800, 600);
    canvas.draw(tree, out);
    int clipped = 0;
    // At scroll 60 the view covers 60 to 160 of the list, so the first row and the last two lie
    // wholly outside it. They are still drawn and counted; the clip rectangle is what hides them.
    for (const auto& call : out.calls())
        clipped += call.clip == Rect2i{100, 100, 200, 100} ? 1 : 0;
    EXPECT_EQ(clipped, 7);  // five rows, the bar's track and its grabber
    // A target past the end is clamped to the maximum, here 166.
    scroll->set_scroll({0, 1e9});
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), scroll->max_scroll().y);
}

}  // namespace
}  // namespace lk
