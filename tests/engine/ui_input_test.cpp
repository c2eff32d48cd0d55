/*
 * Feeds mouse, key and text events into a tree with a GUI and checks who hears them and in what
 * order. An event meets the _input hooks first, then the GUI, which chooses a control by position,
 * focus or open modal and may pass the event on to its parents, then the _unhandled_input hooks;
 * accepting it ends the route. Recorder, WorldListener and Hook write to the fixture's one events
 * log, so a test can compare whole lists. Changes to the scene must show in the very next event,
 * which is why many checks run without a step or frame between.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/node_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/v_box_container.h"
#include "engine/ui_fixtures.h"

namespace lk {
namespace {

using test::GuiTest;
using test::Recorder;
using test::WorldListener;
using Filter = Control::MouseFilter;

// Reduces a log to the receivers of presses: "Front down" becomes "Front" (5 characters cut),
// while ups, moves and keys drop out. A bare "World" is kept whatever event caused it, so after a
// full click it can appear twice.
std::vector<std::string> presses(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& e : log) {
        if (e.ends_with(" down"))
            out.push_back(e.substr(0, e.size() - 5));
        else if (e == "World")
            out.push_back(e);
    }
    return out;
}

// Stop ends the route at the control, Pass hands the event on to the parent, and Ignore makes the
// control transparent to picking. Once a control is picked the event climbs its ancestors only: in
// Pass/Ignore it goes from Front to the world, and Under, a sibling of the parent that also covers
// the point, hears nothing. Under gets it only when both others ignore the mouse.
TEST_F(GuiTest, MouseFiltersDecideWhoGetsAClickOnOverlappingControls) {
    struct Case {
        Filter front, parent;
        std::vector<std::string> receivers;
    };
    const Case cases[] = {
        {Filter::Stop, Filter::Stop, {"Front"}},
        {Filter::Pass, Filter::Stop, {"Front", "Parent"}},
        {Filter::Pass, Filter::Pass, {"Front", "Parent", "World"}},
        {Filter::Pass, Filter::Ignore, {"Front", "World"}},
        {Filter::Ignore, Filter::Stop, {"Parent"}},
        {Filter::Ignore, Filter::Ignore, {"Under"}},  // the sibling below takes it
        {Filter::Stop, Filter::Ignore, {"Front"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.front)) + "/" + std::to_string(int(c.parent)));
        auto* holder = screen()->make_child<Node>("Holder");
        // Added beside the controls, so it hears a press only after the GUI has left it unhandled.
        holder->add_child(std::make_unique<WorldListener>(events));
        auto* under = holder->add_child(std::make_unique<Recorder>("Under", events));
        under->set_rect({0, 0, 400, 400});
        auto* parent = holder->add_child(std::make_unique<Recorder>("Parent", events));
        parent->set_rect({0, 0, 300, 300});
        parent->set_mouse_filter(c.parent);
        auto* front = parent->add_child(std::make_unique<Recorder>("Front", events));
        front->set_rect({100, 100, 100, 100});
        front->set_mouse_filter(c.front);
        events.clear();
        press({150, 150});
        EXPECT_EQ(presses(events), c.receivers);
        holder->free_now();
    }
}

// The child's corner is at (50 + 10, 50 + 20) = (60, 70) on screen, so a press at (70, 80) is (10,
// 10) to it. Its filter would pass the event on; accepting it is what keeps it from the parent and
// the world.
TEST_F(GuiTest, EventsCarryLocalPositionsAndAcceptingStopsTheWalk) {
    auto* parent = screen()->add_child(std::make_unique<Recorder>("Parent", events));
    parent->set_rect({50, 50, 300, 300});
    auto* child = parent->add_child(std::make_unique<Recorder>("Child", events));
    child->set_rect({10, 20, 100, 100});
    child->set_mouse_filter(Filter::Pass);
    child->takes = true;
    screen()->add_child(std::make_unique<WorldListener>(events));
    EXPECT_TRUE(press({70, 80}));
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Child"}));
    EXPECT_EQ(child->last_local, (Vector2{10, 10}));
}

TEST_F(GuiTest, ClicksOutsideEveryControlReachTheWorld) {
    screen()->add_child(std::make_unique<Recorder>("Box", events))->set_rect({0, 0, 100, 100});
    screen()->add_child(std::make_unique<WorldListener>(events));
    EXPECT_FALSE(press({500, 500}));
    EXPECT_EQ(presses(events), (std::vector<std::string>{"World"}));
}

// A parent stays hovered while the pointer is over its child, so moving from Outer to Inner logs
// no exit. On the way to Other the old control's exit comes before the new one's entry.
TEST_F(GuiTest, HoverEntersOutermostFirstAndLeavesInnermostFirst) {
    auto* outer = control<Control>(screen(), "Outer", {0, 0, 300, 300});
    auto* inner = control<Control>(outer, "Inner", {100, 100, 50, 50});
    auto* other = control<Control>(screen(), "Other", {500, 0, 100, 100});
    for (Control* c : {outer, inner, other}) {
        // c is captured by value: each handler needs its own control, and the loop variable is
        // gone when the signals fire.
        c->mouse_entered.connect([this, c] { events.push_back(c->name() + " entered"); });
        c->mouse_exited.connect([this, c] { events.push_back(c->name() + " exited"); });
    }
    move({10, 10});
    move({120, 120});
    EXPECT_TRUE(inner->is_hovered());
    EXPECT_TRUE(outer->is_hovered());
    move({20, 20});
    move({550, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"Outer entered", "Inner entered", "Inner exited",
                                                "Outer exited", "Other entered"}));
    events.clear();
    other->hide();
    gui.refresh_hover();  // the pointer stood still while the control went away
    EXPECT_EQ(events, (std::vector<std::string>{"Other exited"}));
    other->show();
    gui.refresh_hover();
    gui.pointer_left();
    EXPECT_EQ(events, (std::vector<std::string>{"Other exited", "Other entered", "Other exited"}));
}

// Ok lies at 220..320 by 220..260 on screen, above the menu button that fills the area. It sets no
// process mode of its own and follows the dialog's, so it works while the tree is paused and is
// dead afterwards. In both states the covering or paused control still counts the click as
// handled, so nothing falls through to the world or to a button below.
TEST_F(GuiTest, APausedTreeStillClicksAWhenPausedDialog) {
    auto* battle_button = control<Button>(screen(), "Menu", {0, 0, 800, 600});
    auto* dialog = control<Panel>(screen(), "Dialog", {200, 200, 400, 200});
    dialog->set_process_mode(ProcessMode::WhenPaused);
    auto* ok = control<Button>(dialog, "Ok", {20, 20, 100, 40});
    screen()->add_child(std::make_unique<WorldListener>(events));
    int battle_pressed = 0, ok_pressed = 0;
    battle_button->pressed.connect([&] { ++battle_pressed; });
    ok->pressed.connect([&] { ++ok_pressed; });
    ok->mouse_entered.connect([this] { events.push_back("Ok entered"); });
    battle_button->mouse_entered.connect([this] { events.push_back("Menu entered"); });

    tree.set_paused(true);
    move({230, 230});
    EXPECT_TRUE(click({230, 230}));
    EXPECT_EQ(ok_pressed, 1);
    move({50, 50});
    EXPECT_TRUE(click({50, 50}));  // the paused button blocks the click but does not take it
    EXPECT_EQ(battle_pressed, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"Ok entered"}));

    tree.set_paused(false);
    EXPECT_TRUE(click({50, 50}));
    EXPECT_EQ(battle_pressed, 1);
    EXPECT_TRUE(click({230, 230}));  // a dialog that runs only when paused still covers the button
    EXPECT_EQ(ok_pressed, 1);
    EXPECT_EQ(battle_pressed, 1);
}

// The release at (300, 300) is far outside the button and still reaches it, as button_up. pressed
// needs the release to land on the button, so the first round logs no "pressed"; in a full click
// it comes after "up".
TEST_F(GuiTest, APressCapturesTheMouseUntilRelease) {
    auto* b = control<Button>(screen(), "B", {0, 0, 100, 50});
    b->button_down.connect([this] { events.push_back("down"); });
    b->button_up.connect([this] { events.push_back("up"); });
    b->pressed.connect([this] { events.push_back("pressed"); });
    press({10, 10});
    EXPECT_TRUE(b->is_pressing());
    move({300, 300}, mouse_button_bit(MouseButton::Left));
    release({300, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    click({10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "up", "pressed"}));
}

// Six buttons of 40 need at least 240 in a view of 100, so there is room to scroll. The pointer
// stands over a button, yet the notch reaches the container around it, which moves the list up by
// one scroll_step.
TEST_F(GuiTest, WheelScrollsAListOfButtons) {
    auto* scroll = control<ScrollContainer>(screen(), "Scroll", {0, 0, 200, 100});
    auto* list = scroll->make_child<VBoxContainer>("List");
    for (int i = 0; i < 6; ++i)
        list->make_child<Button>("B" + std::to_string(i))->set_custom_minimum_size({150, 40});
    EXPECT_GT(scroll->max_scroll().y, 0.0);
    EXPECT_TRUE(press({20, 20}, MouseButton::WheelDown));
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), scroll->scroll_step());
    EXPECT_DOUBLE_EQ(list->position().y, -scroll->scroll_step());
    // Notches past the end must leave the offset at the maximum, not beyond it.
    for (int i = 0; i < 20; ++i)
        press({20, 20}, MouseButton::WheelDown);
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), scroll->max_scroll().y);
}

// The camera at x = 100 shifts the world 100 to the left, while a layer that does not follow it
// keeps its own coordinates. Each press lies where only the expected box, or the topmost of
// several, is drawn: at (55, 30) the layer-5 box has already ended at y = 20, so the world box
// gets it.
TEST_F(GuiTest, ControlsInLayersAndUnderTheCameraArePickedWhereTheyAreDrawn) {
    auto* cam = screen()->make_child<Camera2D>();
    cam->set_position({100, 0});
    // Named "World" but a Recorder: no WorldListener is present here, so each "World" in the
    // result is a press on this box.
    screen()->add_child(std::make_unique<Recorder>("World", events))->set_rect({150, 0, 50, 50});
    auto* layer = screen()->make_child<CanvasLayer>();
    layer->set_layer(5);
    auto* top = layer->add_child(std::make_unique<Recorder>("Top", events));
    top->set_rect({40, 0, 20, 20});
    auto* below = screen()->make_child<CanvasLayer>();
    below->set_layer(-1);
    auto* low = below->add_child(std::make_unique<Recorder>("Low", events));
    low->set_rect({0, 0, 100, 100});
    press({45, 10});  // the world box is drawn at 50..100 now, the layer-5 box at 40..60
    press({55, 30});
    press({5, 5});
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Top", "World", "Low"}));
    below->set_follow_viewport(true);  // now placed by the camera as the world is: -100..0, off screen
    press({5, 5});
    low->set_rect({150, 60, 50, 40});  // drawn at 50..100 under the world box
    press({55, 70});
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Top", "World", "Low", "Low"}));
}

// The pointer's walk passes by the subtrees that hold no control; a control deep in the world is still
// found wherever it is moved, no longer once it is gone, and a layer passed by keeps the order of the
// layers after it.
TEST_F(GuiTest, ControlsDeepInTheWorldArePickedWhereverTheyMove) {
    // Only the Badge counts as a control; the Bone, Tip and Arm nodes do not. The count of each
    // ancestor has to follow at once when the arm is moved or freed, since a subtree counted as 0
    // is passed over by the picking.
    auto* rig = screen()->make_child<Node2D>("Rig");
    for (int i = 0; i < 3; ++i)
        rig->make_child<Node2D>("Bone")->make_child<Node2D>("Tip");
    auto* arm = rig->make_child<Node2D>("Arm");
    arm->add_child(std::make_unique<Recorder>("Badge", events))->set_rect({0, 0, 20, 20});
    auto* other = screen()->make_child<Node2D>("Other");
    other->set_position({100, 0});
    EXPECT_EQ(screen()->controls_in_subtree(), 1);
    EXPECT_EQ(other->controls_in_subtree(), 0);
    press({5, 5});
    // remove_child returns ownership and add_child takes it, so the arm is never freed on the way.
    // The badge now sits at 100..120, which is why (5, 5) misses and (105, 5) hits.
    other->add_child(rig->remove_child(arm));
    EXPECT_EQ(rig->controls_in_subtree(), 0);
    EXPECT_EQ(other->controls_in_subtree(), 1);
    press({5, 5});
    press({105, 5});
    other->free_now();
    EXPECT_EQ(screen()->controls_in_subtree(), 0);
    press({105, 5});
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Badge", "Badge"}));

    // Three layers at the same number, the middle one with nothing to pick: the last made is on top.
    auto* first = screen()->make_child<CanvasLayer>("First");
    first->add_child(std::make_unique<Recorder>("Under", events))->set_rect({0, 0, 50, 50});
    // Holds a Node2D but no control, so this layer has nothing to pick.
    screen()->make_child<CanvasLayer>("Empty")->make_child<Node2D>("Picture");
    auto* last = screen()->make_child<CanvasLayer>("Last");
    last->add_child(std::make_unique<Recorder>("Over", events))->set_rect({0, 0, 50, 50});
    press({10, 10});
    EXPECT_EQ(presses(events).back(), "Over");
}

// The two focus changes are one entry and one exit. Clicking the panel and disabling the field
// cause neither; a disabled field keeps the focus but lets its keys go on to the world.
TEST_F(GuiTest, FocusComesWithClicksAndKeysGoToIt) {
    auto* field = control<LineEdit>(screen(), "Field", {0, 0, 200, 40});
    control<Panel>(screen(), "Panel", {300, 0, 200, 200});
    screen()->add_child(std::make_unique<WorldListener>(events));
    int focus_changes = 0;
    field->focus_entered.connect([&] { ++focus_changes; });
    field->focus_exited.connect([&] { ++focus_changes; });
    EXPECT_FALSE(key(SDLK_a));  // nothing focused: the world gets it
    click({10, 10});
    EXPECT_TRUE(field->has_focus());
    EXPECT_TRUE(key(SDLK_a));
    click({310, 10});  // a panel takes no focus: the field keeps it
    EXPECT_TRUE(field->has_focus());
    field->set_disabled(true);
    EXPECT_FALSE(key(SDLK_a));
    field->set_disabled(false);
    click({700, 500});  // on nothing: the focus goes
    EXPECT_FALSE(field->has_focus());
    EXPECT_EQ(focus_changes, 2);
    // The first key, the one to the disabled field, and both halves of the click on nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"World", "World", "World", "World"}));
}

// Text is edited by character and not by byte: the caret stands at 2 after two Chinese characters,
// though each takes 3 bytes in UTF-8. The five changes are the two texts typed first, the
// backspace, the inserted character and the delete; caret moves and the submit do not count.
TEST_F(GuiTest, LineEditTakesUtf8TextAndEditsIt) {
    auto* field = control<LineEdit>(screen(), "Name", {0, 0, 300, 40});
    std::vector<std::string> changes, submitted;
    field->text_changed.connect([&](std::string t) { changes.push_back(t); });
    field->text_submitted.connect([&](std::string t) { submitted.push_back(t); });
    EXPECT_FALSE(type("lost"));  // not focused yet
    click({5, 5});
    EXPECT_TRUE(type("张三"));
    type("ab\n\tc");  // control characters are dropped
    EXPECT_EQ(field->text(), "张三abc");
    key(SDLK_BACKSPACE);
    key(SDLK_HOME);
    key(SDLK_RIGHT);
    type("小");
    EXPECT_EQ(field->text(), "张小三ab");
    EXPECT_EQ(field->caret_column(), 2);
    key(SDLK_DELETE);
    key(SDLK_END);
    key(SDLK_RETURN);
    EXPECT_EQ(field->text(), "张小ab");
    EXPECT_EQ(submitted, (std::vector<std::string>{"张小ab"}));
    EXPECT_EQ(changes.back(), "张小ab");
    EXPECT_EQ(changes.size(), 5u);

    // The text holds exactly 4 characters, so the limit cuts nothing now but leaves no room for
    // more. Typing six into an empty field keeps the first four.
    field->set_max_length(4);
    EXPECT_EQ(field->text(), "张小ab");
    type("多余");
    EXPECT_EQ(field->text(), "张小ab");
    field->set_text("");
    type("一二三四五六");
    EXPECT_EQ(field->text(), "一二三四");

    // A field that cannot be edited does not take the text event either, so it comes back
    // unhandled.
    field->set_editable(false);
    EXPECT_FALSE(type("x"));
    EXPECT_EQ(field->text(), "一二三四");
}

// The field takes the digit key, so that key never reaches the world, but it lets Escape through
// while it has the focus. That leaves a single "World" in the log.
TEST_F(GuiTest, EscapeLeavesAFocusedFieldForTheGame) {
    control<LineEdit>(screen(), "Name", {0, 0, 300, 40});
    screen()->add_child(std::make_unique<WorldListener>(events));
    click({5, 5});
    EXPECT_TRUE(key(SDLK_1));
    EXPECT_FALSE(key(SDLK_ESCAPE));
    EXPECT_EQ(events, (std::vector<std::string>{"World"}));
}

// Routing order of the tree: _input hooks (last registered first), the GUI, then _unhandled_input.
class Hook : public Node {
  public:
    // input picks the one stage this node registers for; take makes it accept each event it hears.
    Hook(std::string name, std::vector<std::string>& log, bool input, bool take)
        : Node(std::move(name)), log_(log), take_(take) {
        if (input)
            set_process_input(true);
        else
            set_process_unhandled_input(true);
    }
    void _input(InputEvent& e) override { note(e, "input"); }
    void _unhandled_input(InputEvent& e) override { note(e, "unhandled"); }

  private:
    // The entry is written before the event is accepted, so a hook that takes an event still shows
    // in the log.
    void note(InputEvent& e, const char* stage) {
        log_.push_back(name() + " " + stage);
        if (take_)
            e.accept();
    }
    std::vector<std::string>& log_;
    bool take_;
};

// C and D show that the unhandled stage runs last registered first as well. The box lies between
// the stages and passes the press on, or C and D would hear nothing.
TEST_F(GuiTest, TreeOffersInputHooksThenGuiThenUnhandledHooks) {
    screen()->add_child(std::make_unique<Hook>("A", events, true, false));
    screen()->add_child(std::make_unique<Hook>("B", events, true, false));
    screen()->add_child(std::make_unique<Hook>("C", events, false, false));
    screen()->add_child(std::make_unique<Hook>("D", events, false, false));
    auto* box = screen()->add_child(std::make_unique<Recorder>("Box", events));
    box->set_rect({0, 0, 10, 10});
    box->set_mouse_filter(Filter::Pass);
    press({5, 5});
    EXPECT_EQ(events,
              (std::vector<std::string>{"B input", "A input", "Box down", "D unhandled", "C unhandled"}));

    events.clear();
    // Registered last, so it is asked first; by accepting it keeps the event from A, B, the GUI
    // and the unhandled stage.
    screen()->add_child(std::make_unique<Hook>("Taker", events, true, true));
    press({5, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"Taker input"}));

    events.clear();
    tree.set_paused(true);  // paused hooks are skipped
    // Off the box, so an empty log speaks for the hooks of both stages.
    press({50, 50});
    EXPECT_TRUE(events.empty());
}

// The GUI keeps what it collected for one event for the next while nothing changed; any change between
// two clicks, with no step or frame between them, is seen by the second. Front covers Under at the point;
// Front stands in a frame that does not clip it yet; a banner waits in a layer above, off the point.
TEST_F(GuiTest, AChangeBetweenTwoClicksIsSeenByTheNextOne) {
    // Hands the nodes of one round to the change under test. The log travels along because some
    // changes add a Recorder of their own.
    struct Scene {
        Node* holder;
        Recorder* under;
        Control* frame;
        Recorder* front;
        CanvasLayer* layer;
        Camera2D* camera;
        std::vector<std::string>& log;
    };
    struct Case {
        const char* change;
        // A plain function pointer: the lambdas below cannot capture and get all they need through
        // the Scene.
        void (*make)(Scene&);
        std::string receiver;
        Vector2 local;  // the point in the receiver's own coordinates
    };
    const Vector2 point_on_screen{150, 150};
    const Case cases[] = {
        {"front hidden", [](Scene& s) { s.front->hide(); }, "Under", {150, 150}},
        {"front moved",
         [](Scene& s) {
             // Still covers the point, now at (150 - 120, 150 - 130) = (30, 20) in its own
             // coordinates.
             s.front->set_position({120, 130});
         },
         "Front",
         {30, 20}},
        {"front shrunk off the point",
         [](Scene& s) {
             // Front now ends at 140, short of the point at 150.
             s.front->set_size({40, 40});
         },
         "Under",
         {150, 150}},
        {"front freed", [](Scene& s) { s.front->free_now(); }, "Under", {150, 150}},
        {"front ignores the mouse",
         [](Scene& s) { s.front->set_mouse_filter(Filter::Ignore); },
         "Under",
         {150, 150}},
        {"front clipped by its frame",
         [](Scene& s) { s.frame->set_clip_contents(true); },
         "Under",
         {150, 150}},
        {"under raised by its z index", [](Scene& s) { s.under->set_z_index(1); }, "Under", {150, 150}},
        {"under moved over the frame",
         [](Scene& s) { s.holder->move_child(s.under, -1); },
         "Under",
         {150, 150}},
        {"a cover added",
         [](Scene& s) {
             // Added as the holder's last child and therefore above the others; the point is 10 in
             // from its corner.
             s.holder->add_child(std::make_unique<Recorder>("Cover", s.log))->set_rect({140, 140, 20, 20});
         },
         "Cover",
         {10, 10}},
        {"the banner's layer moved down",
         [](Scene& s) {
             // Brings the banner from 0..50 down to 120..170, over the point and 30 below the
             // banner's top edge.
             s.layer->set_offset({0, 120});
         },
         "Banner",
         {150, 30}},
        {"the camera panned",
         [](Scene& s) {
             // The world is drawn 30 further left, so the point now falls on x = 180 in it: 180 -
             // 100 = 80 in Front.
             s.camera->set_position({30, 0});
         },
         "Front",
         {80, 50}},
        {"a modal opened aside",
         [](Scene& s) {
             // The point is not on the dialog at all. An open modal takes the press anyway, at 150
             // - 500 = -350 on both axes.
             auto* dialog = s.holder->add_child(std::make_unique<Recorder>("Dialog", s.log));
             dialog->set_rect({500, 500, 100, 100});
             dialog->set_modal(true);
         },
         "Dialog",
         {-350, -350}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto* holder = screen()->make_child<Node>("Holder");
        auto* camera = holder->make_child<Camera2D>();
        auto* under = holder->add_child(std::make_unique<Recorder>("Under", events));
        under->set_rect({0, 0, 400, 400});
        // Ends at 140 while Front reaches from 100 to 200, so the point lies on Front but outside
        // the frame; that is what lets clipping alone hide Front from it.
        auto* frame = control<Control>(holder, "Frame", {0, 0, 140, 140});
        frame->set_mouse_filter(Filter::Ignore);
        auto* front = frame->add_child(std::make_unique<Recorder>("Front", events));
        front->set_rect({100, 100, 100, 100});
        auto* layer = holder->make_child<CanvasLayer>("Layer");
        layer->add_child(std::make_unique<Recorder>("Banner", events))->set_rect({0, 0, 800, 50});
        Scene scene{holder, under, frame, front, layer, camera, events};
        events.clear();
        // This first click makes the GUI collect the scene as it stands, so the second one shows
        // whether the change was noticed.
        click(point_on_screen);
        ASSERT_EQ(presses(events), (std::vector<std::string>{"Front"}));
        c.make(scene);
        click(point_on_screen);
        EXPECT_EQ(presses(events), (std::vector<std::string>{"Front", c.receiver}));
        // Looked up by name because the receiver may have been added by the change. When it is
        // Front itself, the first click left (50, 50) in last_local, so the expected value also
        // proves that the second click wrote it.
        const auto* receiver = dynamic_cast<Recorder*>(holder->find_child(c.receiver));
        ASSERT_NE(receiver, nullptr);
        EXPECT_EQ(receiver->last_local, c.local);
        // Takes the whole scene away, camera and layer included, so no change carries over into
        // the next round.
        holder->free_now();
    }
}

// A clipping frame that shrinks between two clicks, with no step between, clips the next one.
TEST_F(GuiTest, AClippingFrameShrunkBetweenTwoClicksClipsTheNextOne) {
    auto* under = screen()->add_child(std::make_unique<Recorder>("Under", events));
    under->set_rect({0, 0, 400, 400});
    auto* frame = control<Control>(screen(), "Frame", {0, 0, 200, 200});
    frame->set_mouse_filter(Filter::Ignore);
    frame->set_clip_contents(true);
    frame->add_child(std::make_unique<Recorder>("Front", events))->set_rect({100, 100, 100, 100});
    events.clear();
    click({150, 150});
    frame->set_size({140, 140});
    click({150, 150});
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Front", "Under"}));
}

// What a handler changes is seen by the event right after it: the release that opens a dialog hands the
// next motion and clicks to the dialog, and the click that closes it gives them back.
TEST_F(GuiTest, AClickThatOpensADialogHandsItTheNextEvents) {
    auto* open = control<Button>(screen(), "Open", {0, 0, 200, 100});
    auto* dialog = control<Panel>(screen(), "Dialog", {300, 300, 200, 100});
    dialog->set_modal(true);
    dialog->hide();
    auto* ok = control<Button>(dialog, "Ok", {10, 10, 80, 40});
    int opened = 0;
    open->pressed.connect([&] {
        ++opened;
        dialog->show();
    });
    ok->pressed.connect([dialog] { dialog->hide(); });
    click({50, 50});
    move({60, 60});
    EXPECT_FALSE(open->is_hovered());
    EXPECT_TRUE(dialog->is_hovered());
    click({60, 60});
    EXPECT_EQ(opened, 1) << "the button under the dialog hears nothing";
    click({320, 320});
    EXPECT_FALSE(dialog->is_visible_in_tree());
    move({60, 60});
    EXPECT_TRUE(open->is_hovered());
    click({60, 60});
    EXPECT_EQ(opened, 2);
}

// An open modal takes every kind of input: what lies under it, or beside it, or above it in the tree,
// hears nothing, whatever its mouse filter, focus or input hooks; a modal opened over a modal takes the
// input from it, and closing them gives it back.
TEST_F(GuiTest, AnOpenModalTakesAllInputFromWhatLiesUnderIt) {
    auto recorder = [this](Node* parent, std::string name, Rect2 rect) {
        auto* r = parent->add_child(std::make_unique<Recorder>(std::move(name), events));
        r->set_rect(rect);
        return r;
    };
    // Sits in the _input stage, ahead of the GUI, so its silence below shows that a modal cuts off
    // that stage as well.
    screen()->add_child(std::make_unique<Hook>("Hook", events, true, false));
    screen()->add_child(std::make_unique<WorldListener>(events));
    auto* under = recorder(screen(), "Under", {0, 0, 800, 600});
    under->set_focus_mode(Control::FocusMode::All);
    auto* scroll = control<ScrollContainer>(screen(), "Scroll", {0, 0, 200, 100});
    auto* list = scroll->make_child<VBoxContainer>("List");
    for (int i = 0; i < 10; ++i)
        list->make_child<Button>("Item" + std::to_string(i))->set_custom_minimum_size({180, 40});
    tree.process_frame(0.0);
    auto* layer = screen()->make_child<CanvasLayer>("Layer");
    layer->set_layer(2);
    auto* modal = recorder(layer, "Modal", {300, 200, 200, 100});
    auto* inner = recorder(modal, "Inner", {10, 10, 50, 30});
    inner->set_focus_mode(Control::FocusMode::All);
    modal->set_modal(true);
    // Being marked modal has no effect while the control is hidden; only a visible one takes the
    // input.
    modal->hide();
    under->grab_focus();

    EXPECT_TRUE(click({600, 500}));
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Under"})) << "a hidden modal takes nothing";
    modal->show();
    events.clear();
    EXPECT_EQ(gui.modal(), modal);
    struct Case {
        std::string name;
        Vector2 at;
        std::vector<std::string> heard;
    };
    // Whatever the point, the press goes to the modal or to a control inside it. Whole logs are
    // compared, so one "Hook input" or "World" entry would fail a case. Inner covers 310..360 by
    // 210..240 on screen, which holds the first point but not the second.
    const Case cases[] = {
        {"on the modal's control", {320, 220}, {"Inner down", "Inner up"}},
        {"on the modal", {450, 250}, {"Modal down", "Modal up"}},
        {"beside the modal, on what lies under it", {600, 500}, {"Modal down", "Modal up"}},
        {"on the list under it", {100, 50}, {"Modal down", "Modal up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        EXPECT_TRUE(click(c.at)) << "handled: nothing reaches the world";
        EXPECT_EQ(events, c.heard);
    }
    events.clear();
    EXPECT_TRUE(move({600, 500}));
    EXPECT_FALSE(under->is_hovered());
    // Kept for comparison: the list is long enough to scroll (10 buttons of 40 in a view of 100),
    // so an unchanged offset means that the notch never reached it.
    const double scrolled = scroll->scroll_vertical();
    press({100, 50}, MouseButton::WheelDown);
    EXPECT_EQ(scroll->scroll_vertical(), scrolled) << "the list under the modal does not scroll";
    // Asking for the focus from under the modal does not redirect the keys: they go to the modal
    // itself while no control inside it has the focus.
    under->grab_focus();
    events.clear();
    key(SDLK_RETURN);
    key(SDLK_ESCAPE);
    EXPECT_EQ(events, (std::vector<std::string>{"Modal key", "Modal key"}))
        << "the focus under the modal hears no key, nor does any hook";
    // A control inside the modal may hold the focus. A key it does not accept climbs to its
    // parent, the modal, and ends there instead of reaching the world.
    inner->grab_focus();
    events.clear();
    key(SDLK_ESCAPE);
    EXPECT_EQ(events, (std::vector<std::string>{"Inner key", "Modal key"}))
        << "and no further up than the modal";

    // Made inside the first modal and placed over Inner, so the point that went to Inner before
    // now goes to Over.
    auto* over = recorder(modal, "Over", {0, 0, 800, 600});
    over->set_modal(true);
    events.clear();
    EXPECT_TRUE(click({320, 220}));
    EXPECT_EQ(presses(events), (std::vector<std::string>{"Over"})) << "the modal opened last takes it";
    over->hide();
    modal->hide();
    events.clear();
    // With both closed, the hook hears each event first again. Under stops both halves of the
    // click from going on but does not accept the key, so only the key reaches the world.
    click({600, 500});
    key(SDLK_ESCAPE);
    EXPECT_EQ(events, (std::vector<std::string>{"Hook input", "Under down", "Hook input", "Under up",
                                                "Hook input", "Under key", "World"}))
        << "closed, everything hears again";
}

// Events pushed between two frames are "just pressed" during the second one only.
class JumpWatcher : public Node {
  public:
    // Logs once per frame, so the log reads as one entry for each driver.frame call.
    explicit JumpWatcher(std::vector<std::string>& log) : Node("Watcher"), log_(log) { set_process(true); }
    void _process(double) override {
        log_.push_back(Input::singleton().is_action_just_pressed("lk_test_jump") ? "just" : "-");
    }

  private:
    std::vector<std::string>& log_;
};

// The key goes down between the first and second frame. It is still held during the third, which
// logs "-" all the same: "just pressed" lasts one frame and does not follow the held state.
TEST_F(GuiTest, InputFramesFollowTheTree) {
    InputMap::singleton().add_action("lk_test_jump");
    InputMap::singleton().action_add_event("lk_test_jump", InputEventMatcher::key(SDLK_j));
    screen()->add_child(std::make_unique<JumpWatcher>(events));
    driver.frame(SceneTree::kPhysicsStep);
    key(SDLK_j);
    driver.frame(SceneTree::kPhysicsStep);
    driver.frame(SceneTree::kPhysicsStep);
    // Input and InputMap are singletons that other tests use too, so the key is let go and the
    // action removed before the test ends.
    key(SDLK_j, false);
    InputMap::singleton().erase_action("lk_test_jump");
    EXPECT_EQ(events, (std::vector<std::string>{"-", "just", "-"}));
}

}  // namespace
}  // namespace lk
