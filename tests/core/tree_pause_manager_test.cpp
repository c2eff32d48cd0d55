/*
 * Runs a table of step sequences against the pause manager and, after each step, compares the
 * tree's paused state with the one expected. One manager under the fixture's root serves all
 * sequences, so each begins by clearing every reason. The log written during a sequence is
 * compared as a whole at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/tree_pause_manager.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game {
namespace {

using Factor = TreePauseManager::E_PauseFactor;

enum class Op { Start, End, ClearAll };

struct Step {
    Op op;
    // Not used by ClearAll, where any value may stand.
    Factor factor;
    bool paused_after;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

class TreePauseManagerTest : public test::TreeTest {
  protected:
    TreePauseManager& pause = *root()->make_child<TreePauseManager>();
};

TEST_F(TreePauseManagerTest, ReasonSequences) {
    const Sequence sequences[] = {
        {"a second reason holds the pause",
         {{Op::Start, Factor::Menu, true},
          {Op::Start, Factor::GameOver, true},
          {Op::End, Factor::Menu, true}}},
        {"a reason is a flag, not a counter",
         {{Op::Start, Factor::Menu, true}, {Op::Start, Factor::Menu, true}, {Op::End, Factor::Menu, false}}},
        {"clearing a reason never set runs the game", {{Op::End, Factor::ReChooseCard, false}}},
        {"clearing all",
         {{Op::Start, Factor::ReChooseCard, true},
          {Op::Start, Factor::GameOver, true},
          {Op::ClearAll, Factor::Menu, false},
          {Op::End, Factor::GameOver, false}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // Done before the log capture exists, because this call writes a line too, which would not
        // be in want.
        pause.end_tree_pause_clear_all_pause_factors();
        test::LogCapture log;
        std::vector<std::string> want;
        for (const Step& step : sequence.steps) {
            switch (step.op) {
                case Op::Start:
                    pause.start_tree_pause(step.factor);
                    break;
                case Op::End:
                    pause.end_tree_pause(step.factor);
                    break;
                case Op::ClearAll:
                    pause.end_tree_pause_clear_all_pause_factors();
                    break;
            }
            EXPECT_EQ(tree.paused(), step.paused_after);
            // Each call logs one line for the resulting state even when nothing changed: starting
            // Menu twice gives the pause line twice.
            want.push_back(step.paused_after ? "暂停游戏" : "继续游戏");
        }
        EXPECT_EQ(log.lines(), want);
    }
}

}  // namespace
}  // namespace lk::game
