// The keyboard match controller: its phases in order, the keys that count in each, and the end at the
// house.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "engine/input/input_event.h"
#include "game/multiplayer/multiplayer_game_manager.h"
#include "support/services_fixture.h"

namespace lk::game::test {
namespace {

using Phase = MultiplayerGameManager::E_MultiplayerPhase;

// Runs the match controller as a node in a scene tree whose time the test advances by hand, and
// judges it by its phase signal, its accessors and the lines it logs. start() puts a record into
// Global and adds the match, run_to() steps time to the wanted phase, and keys() sends input
// through the tree. The phases and log lines pile up across matches, so tests clear them where a
// fresh count matters. The tests that start several matches free each one before the next.
class MatchControllerTest : public lk::test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        boot();
    }
    void TearDown() override {
        // Global's reference to the record goes before the base fixture tears down, so that no
        // later test finds this match's record.
        Global::singleton()->multiplayer_game_data = nullptr;
        ServicesTest::TearDown();
    }
    MultiplayerGameManager& start(bool allow_ban) {
        auto* record = new MultiplayerGameData();
        record->allow_ban = allow_ban;
        // The record has to be in place before the match is made and enters the tree, because
        // start() hands it over by no other route.
        Global::singleton()->multiplayer_game_data = Ref<RefCounted>(record);
        auto match = std::make_unique<MultiplayerGameManager>();
        // Connected before add_child, so that a phase entered while the node joins the tree is
        // recorded as well.
        match->phase_changed.connect(tree.root(), [this](Phase phase) { phases.push_back(phase); });
        // The tree owns the match from here on; match_ only points at it and is stale after
        // free_now() until the next start().
        match_ = tree.root()->add_child(std::move(match));
        return *match_;
    }
    void run_to(Phase phase) {
        // At most 600 steps of 0.05 s, 30 s of game time, so a match that never reaches the phase
        // fails the check below instead of looping forever.
        for (int i = 0; i < 600 && match_->phase() != phase; ++i)
            driver.advance(0.05);
        ASSERT_EQ(match_->phase(), phase);
    }
    // Keys pressed and let go within one frame, as a quick player's reach the window.
    void keys(const std::vector<SDL_Keycode>& codes) {
        for (SDL_Keycode code : codes) {
            for (bool pressed : {true, false}) {
                InputEventKey event(code, SDL_SCANCODE_UNKNOWN, pressed);
                tree.push_input(event);
            }
        }
        run_frames(1);
    }
    void key(SDL_Keycode code) { keys({code}); }

    MultiplayerGameManager* match_ = nullptr;
    std::vector<Phase> phases;
};

TEST_F(MatchControllerTest, ThePhasesRunOnceInOrder) {
    struct Case {
        bool allow_ban;
        std::vector<Phase> phases;
        int round_lines;
    };
    // A match has 12 pick rounds, and bans add 4 rounds ahead of them: 12 + 4 = 16 lines.
    const Case cases[] = {
        {false, {Phase::CAMERA_MOVE, Phase::PICK_PHASE, Phase::PREPARE, Phase::MAIN_GAME}, 12},
        {true,
         {Phase::CAMERA_MOVE, Phase::BAN_PHASE, Phase::PICK_PHASE, Phase::PREPARE, Phase::MAIN_GAME},
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allow_ban);
        phases.clear();
        log.clear();
        MultiplayerGameManager& match = start(c.allow_ban);
        run_to(Phase::MAIN_GAME);
        // One more second in the main game, so that a phase announced twice or too late would show
        // up in the list.
        driver.advance(1.0);
        EXPECT_EQ(phases, c.phases);
        const auto rounds =
            std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
                return line.find("选卡阶段: ") != std::string::npos ||
                       line.find("Ban阶段: ") != std::string::npos;
            });
        EXPECT_EQ(rounds, c.round_lines);
        EXPECT_TRUE(log.contains("选卡阶段: 僵尸方 选卡 (1/12)"));
        EXPECT_TRUE(log.contains("选卡阶段: 植物方 选卡 (12/12)"));
        EXPECT_EQ(log.contains("Ban阶段: 植物方 禁用对方卡牌 (1/4)"), c.allow_ban);
        EXPECT_TRUE(log.contains("创建向日葵 at lane=3 col=0"));
        EXPECT_TRUE(log.contains("创建墓碑 at lane=1 col=8"));
        EXPECT_EQ(match.plant_sun(), 50);
        EXPECT_EQ(match.zombie_brain(), 50);
        match.free_now();
    }
}

// In the main game each player acts for its own side on the shared selection.
TEST_F(MatchControllerTest, InTheMainGameEachSidePlacesOnlyOnItsSide) {
    struct Case {
        std::vector<SDL_Keycode> keys;
        std::string_view line;
    };
    // The first four rows fix the border between the sides, counting columns from 0: five steps
    // right reach column 5, where a plant may stand and a zombie may not, and a sixth reaches
    // column 6, where it is the other way round. Positions read (column, row), so six H and one G
    // give (6, 1).
    const Case cases[] = {
        {{SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_j}, "放置角色: camp=0 pos=(5, 0)"},
        {{SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_d, SDLK_j}, "植物不能放在这里"},
        {{SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_o}, "僵尸不能放在这里"},
        {{SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_g, SDLK_o}, "放置角色: camp=1 pos=(6, 1)"},
        {{SDLK_k}, "使用铲子"},
        {{SDLK_z}, "切牌: player=2 delta=1"},
        {{SDLK_q}, "切牌: player=1 delta=-1"},
        {{SDLK_SPACE}, "收集植物方所有阳光"},
        {{SDLK_RETURN}, "收集僵尸方所有脑光"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        start(false);
        run_to(Phase::MAIN_GAME);
        // Drops the lines of the earlier phases, so that only the keys of this case can supply the
        // expected one.
        log.clear();
        keys(c.keys);
        EXPECT_TRUE(log.contains(std::string(c.line)));
        match_->free_now();
    }
    start(false);
    run_to(Phase::MAIN_GAME);
    log.clear();
    key(SDLK_p);
    EXPECT_TRUE(log.lines().empty()) << "the zombies' side has no shovel";
}

// In a pick round only the side whose turn it is moves the selection, within five columns.
TEST_F(MatchControllerTest, InAPickRoundOnlyTheSideWithTheTurnCounts) {
    MultiplayerGameManager& match = start(false);
    run_to(Phase::PICK_PHASE);
    ASSERT_FALSE(match.is_plant_turn()) << "the zombies pick first";
    keys({SDLK_d, SDLK_s});
    EXPECT_EQ(match.selection(), (std::pair<int, int>{0, 0})) << "player 1 waits for its turn";
    // Seven steps right stop at column 4, the last of five; wrapping round would have ended on
    // column 2. G then moves down a row, and O confirms the pick, which brings the round count to
    // 1.
    keys({SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_h, SDLK_g, SDLK_o});
    EXPECT_EQ(match.selection(), (std::pair<int, int>{4, 1}));
    EXPECT_EQ(match.pick_round(), 1);
}

TEST_F(MatchControllerTest, AZombieAtTheHouseEndsTheMatchForTheZombies) {
    MultiplayerGameManager& match = start(false);
    run_to(Phase::MAIN_GAME);
    std::vector<MultiplayerGameData::E_Camp> winners;
    // Collecting the winners in a list also catches a second game_over signal, which a single
    // variable would hide.
    match.game_over.connect(tree.root(), [&](MultiplayerGameData::E_Camp camp) { winners.push_back(camp); });
    match._on_zombie_reach_house();
    EXPECT_EQ(match.phase(), Phase::GAME_OVER);
    EXPECT_EQ(winners, std::vector<MultiplayerGameData::E_Camp>{MultiplayerGameData::E_Camp::ZOMBIE});
    EXPECT_TRUE(log.contains("僵尸方获胜！"));
    // J places a character for player 1 during the main game, so its silence here shows that the
    // phase blocks it.
    key(SDLK_j);
    EXPECT_FALSE(log.contains("放置角色")) << "keys count no more";
}

}  // namespace
}  // namespace lk::game::test
