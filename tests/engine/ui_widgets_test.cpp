/*
 * Drives UI widgets with simulated mouse input and compares the signals, values and draw calls
 * that come out. Behaviour tests use the plain GUI fixture, whose events list is filled by the
 * connected signal handlers, so the order of signals is checked along with their number. Drawing
 * tests go through a derived fixture that draws the scene tree into a NullRenderer and reads back
 * the recorded calls. Expected positions follow by arithmetic from the rectangle a widget is
 * created with and the size of its pictures.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/null_renderer.h"
#include "engine/render/texture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui_fixtures.h"

namespace lk {
namespace {

using WidgetTest = test::GuiTest;

// A click gives down, up and then pressed; in toggle mode toggled comes between up and pressed, so
// its handlers run first.
TEST_F(WidgetTest, ButtonSignalsDownUpPressedAndToggled) {
    auto* b = control<Button>(screen(), "B", {0, 0, 100, 40});
    b->set_text("开始");
    for (const char* name : {"down", "up", "pressed"}) {
        Signal<>& s = std::string_view(name) == "down" ? b->button_down
                      : std::string_view(name) == "up" ? b->button_up
                                                       : b->pressed;
        // name is copied into the handler. It points to a string literal and stays valid after the
        // loop, while a reference to the loop variable would dangle.
        s.connect([this, name] { events.push_back(name); });
    }
    b->toggled.connect([this](bool on) { events.push_back(on ? "on" : "off"); });
    click({10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "pressed"}));

    events.clear();
    b->set_toggle_mode(true);
    click({10, 10});
    click({10, 10});
    EXPECT_EQ(events,
              (std::vector<std::string>{"down", "up", "on", "pressed", "down", "up", "off", "pressed"}));

    events.clear();
    press({10, 10});
    b->set_disabled(true);  // a held button lets go
    release({10, 10});
    click({10, 10});
    // One down and one up are the whole record: the abandoned press brings no pressed and no
    // toggle, and the click on the disabled button adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::Disabled);

    events.clear();
    b->set_disabled(false);
    press({10, 10}, MouseButton::Right);  // only the left button presses
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, ButtonHandlersMayFreeTheButton) {
    auto* b = control<Button>(screen(), "B", {0, 0, 100, 40});
    // button_up comes before pressed, so the button is queued for deletion in the middle of its
    // own signal sequence. It has to live long enough to emit pressed, and be gone after the next
    // frame.
    b->button_up.connect([b] { b->queue_free(); });
    b->pressed.connect([this] { events.push_back("pressed"); });
    click({10, 10});
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_EQ(screen()->child_count(), 0);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(WidgetTest, CheckBoxFlipsOnEachClick) {
    auto* box = control<CheckBox>(screen(), "Box", {0, 0, 150, 30});
    box->set_text("全屏");
    EXPECT_GT(box->get_combined_minimum_size().x, 18 + 6);
    click({5, 5});
    EXPECT_TRUE(box->button_pressed());
    click({5, 5});
    EXPECT_FALSE(box->button_pressed());
}

TEST_F(WidgetTest, RangeClampsSnapsAndSignalsChangesOnly) {
    HSlider slider;
    std::vector<double> seen;
    slider.value_changed.connect([&](double v) { seen.push_back(v); });
    slider.set_step(5);
    slider.set_value(12);   // snaps to 10
    slider.set_value(11);   // still 10: no signal
    slider.set_value(500);  // clamps
    // Lowering the maximum below the current 100 pulls the value down to 50, which signals
    // although nobody called set_value.
    slider.set_max(50);
    // Comparisons with NaN are false, so plain clamping could let it through. Here it ends as 0, a
    // change from 50 and therefore signalled.
    slider.set_value(std::nan(""));
    EXPECT_EQ(seen, (std::vector<double>{10, 100, 50, 0}));
    slider.set_value(25);
    EXPECT_DOUBLE_EQ(slider.ratio(), 0.5);
}

TEST_F(WidgetTest, SliderFollowsClicksDragsAndTheWheel) {
    auto* slider = control<HSlider>(screen(), "Volume", {100, 100, 216, 20});
    // Step 0 turns snapping off, so the value follows the pointer exactly.
    slider->set_step(0);
    press({100 + 8 + 50, 110});  // the track runs from 8 to 208
    // The press at x = 158 lies 50 into a track 200 long, a quarter of the default range of 100.
    EXPECT_NEAR(slider->value(), 25, 1e-9);
    move({100 + 8 + 150, 110}, mouse_button_bit(MouseButton::Left));
    EXPECT_NEAR(slider->value(), 75, 1e-9);
    // The slider ends at x = 316, but a drag begun on it keeps following the pointer outside, and
    // the value stops at the maximum.
    move({900, 110}, mouse_button_bit(MouseButton::Left));  // dragging past the end
    EXPECT_DOUBLE_EQ(slider->value(), 100);
    release({900, 110});
    move({100 + 8, 110});
    EXPECT_DOUBLE_EQ(slider->value(), 100);  // let go: the motion changes nothing
    press({150, 110}, MouseButton::WheelDown);
    // One wheel notch takes off 5 even though the step is 0.
    EXPECT_DOUBLE_EQ(slider->value(), 95);
    slider->set_editable(false);
    press({150, 110}, MouseButton::WheelDown);
    EXPECT_DOUBLE_EQ(slider->value(), 95);
}

class DrawnWidgetTest : public WidgetTest {
  protected:
    // Returns a reference to the renderer's own list, which holds the latest drawing only: tests
    // that draw in a loop still find a single call. Read what you need before drawing again.
    const std::vector<NullRenderer::Call>& draw() {
        canvas.draw(tree, out);
        return out.calls();
    }
    Canvas canvas;
    NullRenderer out{800, 600};
};

TEST_F(DrawnWidgetTest, ProgressBarShowsThePartTheValueCovers) {
    struct Case {
        TextureProgressBar::FillMode mode;
        Rect2 shown;  // of the 64 x 64 progress picture at (10, 10), value 25 %
    };
    using M = TextureProgressBar::FillMode;
    // A quarter of 64 is 16. The two reversed modes keep the far edge fixed, so their part starts
    // at 10 + 64 - 16 = 58.
    for (const Case& c : {Case{M::LeftToRight, {10, 10, 16, 64}}, Case{M::RightToLeft, {58, 10, 16, 64}},
                          Case{M::TopToBottom, {10, 10, 64, 16}}, Case{M::BottomToTop, {10, 58, 64, 16}}}) {
        auto* bar = control<TextureProgressBar>(screen(), "Cool", {10, 10, 0, 0});
        bar->set_texture(TextureProgressBar::Layer::Progress, "assets/test/tile.svg");
        bar->set_fill_mode(c.mode);
        bar->set_value(25);
        // Created with size zero, the bar grows to the size of its picture.
        EXPECT_EQ(bar->size(), (Vector2{64, 64}));
        const auto& calls = draw();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].bounds, c.shown);
        // Freed at once, not queued, so that the next case draws its own bar alone.
        bar->free_now();
    }
}

TEST_F(DrawnWidgetTest, TextureButtonShowsThePictureOfItsState) {
    auto* b = control<TextureButton>(screen(), "Card", {0, 0, 0, 0});
    b->set_texture(TextureButton::State::Normal, "assets/test/tile.svg");
    b->set_texture(TextureButton::State::Pressed, "assets/test/frames.svg");
    // The size comes from the normal picture; the pressed one is 128 x 64 and does not widen the
    // button.
    EXPECT_EQ(b->size(), (Vector2{64, 64}));
    EXPECT_EQ(draw().at(0).texture, "assets/test/tile.svg");
    press({5, 5});
    EXPECT_EQ(draw().at(0).texture, "assets/test/frames.svg");
    release({5, 5});
    b->set_disabled(true);  // no disabled picture: the normal one
    EXPECT_EQ(draw().at(0).texture, "assets/test/tile.svg");
}

TEST_F(DrawnWidgetTest, CheckBoxShowsTheBoxPictureOfItsState) {
    auto* box = control<CheckBox>(screen(), "Box", {0, 0, 150, 30});
    TextureLibrary& pictures = TextureLibrary::singleton();
    // No unchecked hover and no checked disabled picture: those fall back to the plain one.
    CheckBox::BoxPictures shown;
    shown.unchecked = pictures.load("assets/test/tile.svg");
    shown.checked = pictures.load("assets/test/frames.svg");
    shown.checked_hover = pictures.load("assets/test/flower.svg");
    shown.unchecked_disabled = pictures.load("assets/test/lawn.svg");
    box->set_box_pictures(shown);
    struct Case {
        bool checked, pointed, disabled;
        std::string picture;
        float alpha;
    };
    // A missing hover picture falls back at full strength. A missing disabled picture falls back
    // at alpha 0.5, so the box still looks disabled; one that exists is drawn at 1.0.
    for (const Case& c : {Case{false, false, false, "assets/test/tile.svg", 1.0f},
                          Case{true, false, false, "assets/test/frames.svg", 1.0f},
                          Case{true, true, false, "assets/test/flower.svg", 1.0f},
                          Case{false, true, false, "assets/test/tile.svg", 1.0f},
                          Case{false, false, true, "assets/test/lawn.svg", 1.0f},
                          Case{true, false, true, "assets/test/frames.svg", 0.5f}}) {
        box->set_disabled(c.disabled);
        // Sets the state without emitting toggled, whatever state the row before left behind.
        box->set_pressed_no_signal(c.checked);
        move(c.pointed ? Vector2{9, 15} : Vector2{500, 500});
        const auto& calls = draw();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].texture, c.picture) << c.checked << c.pointed << c.disabled;
        // The 18 pixel box is centred in the height of 30: (30 - 18) / 2 = 6. Without text it is
        // the only call.
        EXPECT_EQ(calls[0].bounds, (Rect2{0, 6, 18, 18}));
        EXPECT_FLOAT_EQ(calls[0].color.a, c.alpha) << c.checked << c.pointed << c.disabled;
    }
}

TEST_F(DrawnWidgetTest, SliderPicturesFollowTheValue) {
    auto* slider = control<HSlider>(screen(), "Volume", {100, 100, 216, 20});
    TextureLibrary& pictures = TextureLibrary::singleton();
    // In the order given: track, filled part, handle, handle while pointed at, and the bar's
    // thickness, which centres it at y = 100 + (20 - 10) / 2 = 105.
    slider->set_pictures({pictures.load("assets/test/tile.svg"), pictures.load("assets/test/frames.svg"),
                          pictures.load("assets/test/flower.svg"), pictures.load("assets/test/lawn.svg"),
                          10.0});
    slider->set_value(25);
    const auto& calls = draw();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].texture, "assets/test/tile.svg");  // the track runs from 108 to 308
    EXPECT_EQ(calls[0].bounds, (Rect2{108, 105, 200, 10}));
    EXPECT_EQ(calls[1].texture, "assets/test/frames.svg");  // filled a quarter of the way
    EXPECT_EQ(calls[1].bounds, (Rect2{108, 105, 50, 10}));
    EXPECT_EQ(calls[2].texture, "assets/test/flower.svg");
    // The handle is centred on the end of the filled part: 108 + 50 - 16 / 2 = 150.
    EXPECT_EQ(calls[2].bounds, (Rect2{150, 100, 16, 20}));
    move({158, 110});
    EXPECT_EQ(draw().at(2).texture, "assets/test/lawn.svg");  // pointed at
    press({258, 110});
    release({258, 110});
    // The press lies 150 into the track of 200, so the value is 75 and the filled part ends under
    // the pointer.
    EXPECT_EQ(draw().at(1).bounds, (Rect2{108, 105, 150, 10}));
}

TEST_F(DrawnWidgetTest, LabelAlignsItsTextInItsRectangle) {
    auto* label = control<Label>(screen(), "Title", {100, 100, 400, 200});
    label->set_text("你好");
    // With text set, the label's minimum size stands for the size of the text, so the expected
    // positions hold for whatever font is loaded.
    const Vector2 text = label->get_combined_minimum_size();
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        Vector2 at;
    };
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    for (const Case& c : {Case{H::Left, V::Top, {100, 100}},
                          Case{H::Center,
                               V::Center,
                               {100 + std::floor((400 - text.x) / 2), 100 + std::floor((200 - text.y) / 2)}},
                          Case{H::Right, V::Bottom, {500 - text.x, 300 - text.y}}}) {
        label->set_horizontal_alignment(c.h);
        label->set_vertical_alignment(c.v);
        const auto& calls = draw();
        ASSERT_EQ(calls.size(), 1u);
        // The tolerance of 0.51 leaves room for rounding to whole pixels.
        EXPECT_TRUE(calls[0].bounds.position.is_equal_approx(c.at, 0.51));
    }
}

TEST_F(DrawnWidgetTest, TextureRectStretchModes) {
    struct Case {
        TextureRect::Stretch mode;
        Rect2 drawn;  // the 128 x 64 picture in a 200 x 200 rectangle at the origin
    };
    using S = TextureRect::Stretch;
    // KeepCentered leaves (200 - 128) / 2 = 36 and (200 - 64) / 2 = 68 around the picture.
    // KeepAspectCentered scales by 200 / 128 to a height of 100, leaving 50 above.
    // KeepAspectCovered needs a scale of 200 / 64, which makes the picture 400 wide, yet the drawn
    // bounds stay within the rectangle.
    for (const Case& c :
         {Case{S::Scale, {0, 0, 200, 200}}, Case{S::Keep, {0, 0, 128, 64}},
          Case{S::KeepCentered, {36, 68, 128, 64}}, Case{S::KeepAspectCentered, {0, 50, 200, 100}},
          Case{S::KeepAspectCovered, {0, 0, 200, 200}}}) {
        auto* t = control<TextureRect>(screen(), "Picture", {0, 0, 200, 200});
        t->set_texture("assets/test/frames.svg");
        t->set_stretch_mode(c.mode);
        EXPECT_EQ(draw().at(0).bounds, c.drawn);
        t->free_now();
    }
}

}  // namespace
}  // namespace lk
