/*
 * Checks the route of one input event through a tree: input hooks first, then the GUI handler,
 * then the unhandled-input hooks, with an accepted event going no further. Listener nodes and a
 * GUI callback append to one shared log, so comparing it with an expected list proves both who
 * heard the event and in what order. A second test repeats the route with the tree paused.
 */
#include <gtest/gtest.h>

#include "engine/input/input_event.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using test::TreeTest;

// Logs each event it hears and accepts it when told to.
class Listener : public Node {
  public:
    Listener(std::string name, std::vector<std::string>* log, bool accept_input, bool accept_unhandled)
        : Node(std::move(name)), log_(log), accept_input_(accept_input), accept_unhandled_(accept_unhandled) {
        set_process_input(true);
        set_process_unhandled_input(true);
    }
    void _input(InputEvent& e) override {
        log_->push_back("input:" + name());
        if (accept_input_)
            e.accept();
    }
    void _unhandled_input(InputEvent& e) override {
        log_->push_back("unhandled:" + name());
        if (accept_unhandled_)
            e.accept();
    }

  private:
    std::vector<std::string>* log_;
    bool accept_input_, accept_unhandled_;
};

using Log = std::vector<std::string>;

TEST_F(TreeTest, InputGoesToInputHooksThenGuiThenUnhandled) {
    root()->make_child<Listener>("A", &events, false, false);
    root()->make_child<Listener>("B", &events, false, true);
    bool gui_accepts = false;
    // The handler captures gui_accepts by reference, so flipping the flag later changes the
    // handler already installed.
    tree.set_gui_input_handler([&](InputEvent& e) {
        events.push_back("gui");
        if (gui_accepts)
            e.accept();
    });
    InputEventMouseButton click(MouseButton::Left, true);
    tree.push_input(click);
    // B was added after A yet hears the event first. B also accepts it in the last step, which is
    // why "unhandled:A" is missing.
    EXPECT_EQ(events, (Log{"input:B", "input:A", "gui", "unhandled:B"}));

    events.clear();
    gui_accepts = true;
    InputEventMouseButton second(MouseButton::Left, true);
    tree.push_input(second);
    EXPECT_EQ(events, (Log{"input:B", "input:A", "gui"}));
}

TEST_F(TreeTest, PausedTreeRoutesOnlyToNodesThatRunWhenPaused) {
    root()->make_child<Listener>("Pausable", &events, false, false);
    root()->make_child<Listener>("Dialog", &events, false, false)->set_process_mode(ProcessMode::WhenPaused);
    tree.set_paused(true);
    InputEventMouseButton click(MouseButton::Left, true);
    tree.push_input(click);
    // Pausable keeps its default mode and is skipped in both steps, though it asked for both kinds
    // of input.
    EXPECT_EQ(events, (Log{"input:Dialog", "unhandled:Dialog"}));
}

}  // namespace
}  // namespace lk
