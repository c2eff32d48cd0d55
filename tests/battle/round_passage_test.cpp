/*
 * Follows the round save from the check that it fits a level, through the write at the end of a
 * round, to resuming from it. The first test calls RoundSaveCheck directly on saves made in
 * memory, and the next three play battles through the fixture and read the file, the level's entry
 * and the log. The last one kills a writing child process again and again and decodes what is left
 * on disk. The fixture's current record links these steps, since the save path and the entry are
 * both looked up through it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "battle/lane_end_fixture.h"
#include "engine/io/file_ops.h"
#include "game/core/damaged_file.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/manager/day_suns_managner.h"
#include "game/manager/zm_zombie_wave_manager.h"
#include "game/resources/save_game/round_save_check.h"
#include "game/resources/save_game/save_game_codec.h"
#include "game/ui/level_info.h"
#include "support/interface_pieces.h"

namespace lk::game::test {
namespace {

namespace fs = std::filesystem;
using Progress = MainGameManager::E_MainGameProgress;

// With three rounds, the end of round 1 is not the end of the level, and a save may name round 1
// or 2 but not 3.
constexpr const char* kThreeRounds = R"({"game_round": 3, "look_show_zombie": false})";

// A baseline that fits a level of three rounds and five lanes when round is 1 or 2; tests spoil
// one part of it at a time. Wave 19 lies within the 20, and the second mower flag is false so that
// the flags are not all alike.
ResourceSaveGameMainGame saved_round(int round) {
    ResourceSaveGameMainGame save;
    save.curr_game_round = round;
    save.curr_max_wave = 20;
    save.curr_wave = 19;
    save.day_sun_curr_sun_sum_value = 125;
    save.lawn_mover_manager_data = {
        {"is_has_all_lawn_mover",
         Variant(VariantList{Variant(true), Variant(false), Variant(true), Variant(true), Variant(true)})}};
    return save;
}

// A file that cannot be opened gives an empty string, not an error, so callers that need the file
// to exist have to check that themselves.
std::string read_text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A save that read well but does not fit the level it would resume is refused as a whole.
TEST(RoundSaveCheck, ASaveMustFitTheLevelAndItsLawn) {
    // Three rounds on a lawn of 5 rows and 9 columns: rows 0 to 4 and columns 0 to 8 are on it, so
    // (4, 8) is the last cell that fits.
    const RoundSaveCheck::Battle battle{3, 5, 9};
    // The cell manager data is optional and has to be created before a cell can be added to it.
    auto with_cell = [](int row, int column) {
        ResourceSaveGameMainGame save = saved_round(1);
        save.plant_cell_manager_data.emplace();
        ResourceSaveGamePlantCell cell;
        cell.row_col = {row, column};
        save.plant_cell_manager_data->all_plant_cells_datas.push_back(cell);
        return save;
    };
    // Only the shape of the table varies, as every entry is false; a refusal can therefore only
    // come from the number of rows or columns.
    auto with_tombstones = [](size_t rows, size_t columns) {
        ResourceSaveGameMainGame save = saved_round(1);
        save.plant_cell_manager_data.emplace();
        VariantList table(rows, Variant(VariantList(columns, Variant(false))));
        save.plant_cell_manager_data->tomb_stone_manager_data = {{"all_is_tombstone", Variant(table)}};
        return save;
    };
    auto with_round = [](int round) { return saved_round(round); };
    // Fewer flags than lanes are accepted and more are refused: with five lanes, 2 flags fit and 6
    // do not.
    auto with_mowers = [](size_t lanes) {
        ResourceSaveGameMainGame save = saved_round(1);
        save.lawn_mover_manager_data = {
            {"is_has_all_lawn_mover", Variant(VariantList(lanes, Variant(true)))}};
        return save;
    };
    // One past a wave count of 20, which makes 21 the smallest overrun that equality with the last
    // wave cannot explain.
    ResourceSaveGameMainGame past_waves = saved_round(1);
    past_waves.curr_wave = 21;
    struct Case {
        const char* what;
        ResourceSaveGameMainGame save;
        const char* problem;  // empty: it fits
    };
    const Case cases[] = {
        {"round 1 of 3", with_round(1), ""},
        {"round 2 of 3", with_round(2), ""},
        {"round 0", with_round(0), "curr_game_round 0"},
        {"the last round", with_round(3), "curr_game_round 3"},
        {"a wave past the waves", past_waves, "curr_wave 21"},
        {"a cell on the lawn", with_cell(4, 8), ""},
        {"a row off the lawn", with_cell(5, 0), "(5, 0) is off the lawn"},
        {"a column off the lawn", with_cell(0, 9), "(0, 9) is off the lawn"},
        {"fewer mower flags than lanes", with_mowers(2), ""},
        {"more mower flags than lanes", with_mowers(6), "6 lanes"},
        {"a tombstone table of the lawn's size", with_tombstones(5, 9), ""},
        {"a tombstone table with a row too few", with_tombstones(4, 9), "4 rows"},
        {"a tombstone table with a column too many", with_tombstones(5, 10), "10 columns"},
    };
    // An empty problem expects success. Searching for an empty string finds it at position 0 in
    // any text, so the second check only bites for the cases that name a problem.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Status fits = RoundSaveCheck::fits(c.save, battle);
        EXPECT_EQ(fits.ok(), std::string_view(c.problem).empty());
        EXPECT_NE(fits.error().find(c.problem), std::string::npos) << fits.error();
    }
}

// Adds a level that can be saved and lookups for its file and entry. save_file and entry read
// record_, so a test must have a current record, by playing a level or by setting record_ itself,
// before it calls them.
class RoundPassageTest : public LaneEndTest {
  protected:
    // The chosen level and id give the record its save name. Two records made with the same id
    // lead to the same save, which is how a second play finds the first one's file; tests that
    // must not meet use different ids.
    Ref<ResourceLevelData> three_rounds(std::string_view id = "0008") {
        Ref<ResourceLevelData> record = level(kThreeRounds);
        record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, id);
        return record;
    }
    // The path is dereferenced unchecked, so this is only for records that have been given a save
    // name.
    fs::path save_file() const { return *record_->get_save_game_path(); }
    VariantMap entry() const {
        return Global::singleton()->global_game_state().get_level_state(record_->save_game_name);
    }
};

// The end of a round that is not the last writes the round save at once, with every part of the battle
// in it, and marks the level's entry; 3 s later the next round opens. Resuming the level from that save
// shows the saved round, keeps the spent mower's lane empty and the sun that fell, and 3 s later begins
// the next round.
TEST_F(RoundPassageTest, ThePassageWritesTheSaveAndTheLevelResumesFromIt) {
    // The record stays on the default id, so that the second play further down resumes from what
    // this battle writes.
    MainGameManager& battle = play(three_rounds());
    run_for(0.6);
    // Lane 1's mower is set off by a zombie placed 40 px to its right. It must be moving before
    // the round ends, because the false flag expected in the save depends on it.
    LawnMover& spent = *mowers().lawn_mover(1);
    zombie_at(1, spent.global_position() + Vector2{40.0, 0.0});
    run_for(kFrame * 3);
    ASSERT_TRUE(spent.is_moving());
    // A value chosen by the test, so that finding 75 in the save and again in the resumed battle
    // shows that it was carried over.
    battle.day_suns_manager()->curr_sun_sum_value = 75;
    {
        // The event ends the round, and no frame is run between it and the file check below, so
        // the save has to be written during the event itself. The capture covers only this push,
        // which keeps the count of one message exact.
        lk::test::LogCapture log;
        EventBus::singleton()->push_event(events::kCreateTrophy, Vector2{400.0, 300.0});
        EXPECT_EQ(std::ranges::count(log.lines(), "关卡数据存档成功：" + save_file().string()), 1)
            << "the save is announced once: " << testing::PrintToString(log.lines());
    }
    ASSERT_TRUE(fs::exists(save_file()));
    Result<ResourceSaveGameMainGame> save = SaveGameCodec::decode(read_text(save_file()), "save");
    ASSERT_TRUE(save.ok()) << save.error();
    EXPECT_EQ(save->curr_game_round, 1);
    EXPECT_EQ(save->day_sun_curr_sun_sum_value, 75);
    EXPECT_EQ(save->curr_max_wave, zombies().zombie_wave_manager().max_wave());
    EXPECT_EQ(save->curr_wave, zombies().zombie_wave_manager().curr_wave());
    // Only the second flag is false, matching the mower that was set off in lane 1; lanes count
    // from 0.
    EXPECT_EQ(
        save->lawn_mover_manager_data.at("is_has_all_lawn_mover"),
        Variant(VariantList{Variant(true), Variant(false), Variant(true), Variant(true), Variant(true)}));
    ASSERT_TRUE(save->plant_cell_manager_data.has_value());
    // 5 rows x 9 columns: the save holds a record for every cell, planted or not.
    EXPECT_EQ(save->plant_cell_manager_data->all_plant_cells_datas.size(), 45u);
    EXPECT_EQ(save->card_manager_data.count("curr_sun_value"), 1u);
    EXPECT_EQ(entry().at("IsHaveMultiRoundSaveGameData"), Variant(true));
    EXPECT_EQ(entry().at("CurrGameRound"), Variant(1));
    // One frame beyond the 3 s, so that the timer has surely run out despite rounding in the frame
    // steps.
    run_for(3.0 + kFrame);
    EXPECT_EQ(battle.curr_game_round(), 2);
    // The pause is required only while cards are being chosen again; in any other phase the second
    // half is true and the check passes.
    EXPECT_TRUE(battle.day_suns_manager()->production_timer().paused() ||
                battle.main_game_progress() != Progress::RE_CHOOSE_CARD)
        << "the suns hold while the next round is prepared";

    // The same level is played anew. The checks that follow come before the 3 s have passed, so
    // they still see the saved round 1.
    MainGameManager& resumed = play(three_rounds(), 0.5);
    EXPECT_EQ(resumed.curr_game_round(), 1);
    EXPECT_EQ(interface_pieces(resumed).level_info().round_label().text(), "当前为第1轮");
    EXPECT_EQ(resumed.day_suns_manager()->curr_sun_sum_value, 75);
    EXPECT_NE(mowers().lawn_mover(0), nullptr);
    EXPECT_EQ(mowers().lawn_mover(1), nullptr) << "the spent mower stays spent";
    // No event is pushed this time: the resumed battle goes on to round 2 by itself, because the
    // saved round had already ended.
    run_for(3.0);
    EXPECT_EQ(resumed.curr_game_round(), 2);
    EXPECT_EQ(interface_pieces(resumed).level_info().round_label().text(), "当前为第2轮");
}

// A level without a save name (a test level, the two-player battle) writes no round save and no
// level-state entry; a round save that cannot be written is reported and changes nothing, and the
// battle still goes on to its next round.
TEST_F(RoundPassageTest, ASaveThatCannotBeKeptChangesNothing) {
    {
        // This record is used without set_choose_level, so it has no save name, and the passage
        // must go on quietly without writing or logging an error.
        MainGameManager& battle = play(level(kThreeRounds));
        lk::test::LogCapture log;
        battle.start_next_round_game();
        run_for(3.0 + kFrame);
        EXPECT_EQ(battle.curr_game_round(), 2);
        EXPECT_EQ(Global::singleton()->global_game_state().get_level_state(""), VariantMap{});
        // Checks the whole table and not just one key, so an entry stored under some other name
        // would be caught too.
        EXPECT_TRUE(Global::singleton()->global_game_state().curr_all_level_state_data.empty());
        EXPECT_EQ(log.error_count(), 0);
    }
    {
        MainGameManager& battle = play(three_rounds("0009"));
        // Opening a directory for writing as a file fails whatever rights the user has, so the
        // write error does not depend on who runs the test.
        fs::create_directories(save_file());  // a folder where the file belongs
        lk::test::LogCapture log;
        battle.start_next_round_game();
        EXPECT_TRUE(log.has(LogLevel::Error, "关卡数据存档失败:" + save_file().string()));
        EXPECT_FALSE(log.contains("关卡数据存档成功"));
        // The entry must stay empty, as otherwise it would announce a round save that does not
        // exist.
        EXPECT_EQ(entry(), VariantMap{});
        run_for(3.0 + kFrame);
        EXPECT_EQ(battle.curr_game_round(), 2);
    }
}

// A damaged round save, or one that does not fit the level, is not resumed: the level starts at round 1
// with a warning, and the file is kept aside rather than overwritten.
TEST_F(RoundPassageTest, ADamagedOrUnfittingSaveIsNoRoundSave) {
    // Row 7 is outside rows 0 to 4. The save is otherwise sound and decodes, so only the check
    // against the level can refuse it.
    ResourceSaveGameMainGame off_lawn = saved_round(1);
    off_lawn.plant_cell_manager_data.emplace();
    off_lawn.plant_cell_manager_data->all_plant_cells_datas.push_back({});
    off_lawn.plant_cell_manager_data->all_plant_cells_datas.back().row_col = {7, 2};
    struct Case {
        const char* what;
        std::string text;
    };
    // The first text is cut after 40 bytes and fails to decode, while the other two decode but do
    // not fit the level. All three must end the same way.
    const Case cases[] = {
        {"half a file", SaveGameCodec::encode(saved_round(1)).substr(0, 40)},
        {"a cell off the lawn", SaveGameCodec::encode(off_lawn)},
        {"the last round", SaveGameCodec::encode(saved_round(3))},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ids run from 0010 to 0012, giving each case its own file, so a file set aside in one
        // case cannot affect the next.
        Ref<ResourceLevelData> record = three_rounds("001" + std::to_string(n++));
        const fs::path file = *record->get_save_game_path();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // play reads it.
        std::ofstream(file) << c.text;
        // The list lasts for the whole run, so it is emptied here to make the count of one below
        // belong to this case alone.
        DamagedFile::clear_set_asides_this_run();
        lk::test::LogCapture log;
        quiet_play = false;
        MainGameManager& battle = play(record);
        EXPECT_TRUE(log.has(LogLevel::Warning, "the level starts at round 1"))
            << testing::PrintToString(log.lines());
        EXPECT_EQ(battle.curr_game_round(), 1);
        EXPECT_EQ(battle.main_game_progress(), Progress::MAIN_GAME) << "the opening ran";
        // All five mowers are there although the saves in the last two cases mark lane 1 as spent,
        // so nothing from a refused save has been applied.
        EXPECT_EQ(mowers().all_lawn_movers().size(), 5u);
        ASSERT_EQ(DamagedFile::set_asides_this_run().size(), 1u);
        EXPECT_EQ(read_text(DamagedFile::set_asides_this_run()[0].kept_as), c.text) << "kept as it was";
    }
}

// A round save is written whole or not at all: a writer killed at any moment leaves the old save or the
// new one, never an empty or partial file.
TEST_F(RoundPassageTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewSave) {
    // Nothing is played in this test, so record_ is set by hand for save_file to work.
    Ref<ResourceLevelData> record = three_rounds("0020");
    record_ = record;
    const ResourceSaveGameMainGame old_save = saved_round(1);
    ResourceSaveGameMainGame new_save = saved_round(2);
    // The 45 cells make the new save much longer than the old one, so a file holding parts of both
    // would equal neither.
    new_save.plant_cell_manager_data.emplace();
    new_save.plant_cell_manager_data->all_plant_cells_datas.resize(45);
    {
        // A complete save must exist before the first kill, because a child may die before it has
        // written anything.
        lk::test::LogCapture quiet;
        ASSERT_TRUE(record->write_save_game_data(old_save));
    }
    const fs::path file = save_file();
    // A fixed seed repeats the same delays on every run, though where the child is at that moment
    // still depends on scheduling.
    std::mt19937 moments(20261231);
    std::uniform_int_distribution<int> micros(0, 3000);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run on into the rest of the test. It
        // writes the new save on even turns and the old one on odd turns, so either may be there
        // when the signal comes.
        if (child == 0) {
            lk::test::LogCapture quiet;
            for (int i = 0;; ++i)
                record->write_save_game_data(i % 2 ? old_save : new_save);
        }
        usleep(useconds_t(micros(moments)));
        ::kill(child, SIGKILL);
        // Waiting reaps the child and ensures that it has stopped writing before the file is read.
        // WIFSIGNALED confirms that the signal ended it and that it did not exit by itself.
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string text = read_text(file);
        // Decoding catches an empty or cut file, and the comparison below catches one that decodes
        // but mixes the two saves.
        Result<ResourceSaveGameMainGame> left = SaveGameCodec::decode(text, file.string());
        ASSERT_TRUE(left.ok()) << "after kill " << kill << ": " << left.error();
        EXPECT_TRUE(*left == old_save || *left == new_save) << "after kill " << kill;
    }
}

}  // namespace
}  // namespace lk::game::test
