/*
 * Checks the saves written between the rounds of a multi-round level, first as text and then as
 * files. The codec tests turn a save into JSON and back and list the texts that decoding must
 * refuse. The file tests drive a level record: init_para() reads the save, write_save_game_data()
 * replaces it, delete_game_data() removes it, and update_level_state_data() merges keys into the
 * profile's table. The location depends on the current profile and on the record's save_game_name,
 * so these must be set before any of those calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/io/file_ops.h"
#include "game/core/damaged_file.h"
#include "game/resources/save_game/save_game_codec.h"
#include "level_fixture.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;
using Slot = PlacePlantInCell;
using Save = ResourceSaveGameMainGame;

// The sleep flag is set explicitly in either case, because a saved plant without that key reads
// back as asleep. is_grow stays unset, which is a third state beside true and false.
PlantStateMap plant(PlantType kind, int hp, bool sleeping = false) {
    PlantStateMap state;
    state.plant_type = kind;
    state.curr_hp = hp;
    state.is_sleeping = sleeping;
    return state;
}

// A round save of a two-row lawn at the end of round 2: a cell with a plant in each slot, a cell with
// a ladder and a grown sun-shroom, used mowers and a tombstone.
Save full_save() {
    ResourceSaveGamePlantCell stacked;
    stacked.row_col = {0, 3};
    // The slots form a list of pairs, not a map, and their order is part of the saved state; the
    // round-trip test expects Float at position 1.
    stacked.plant_type_in_cell = {{Slot::Norm, plant(PlantType::P001PeaShooterSingle, 300)},
                                  {Slot::Float, plant(PlantType::P036CoffeeBean, 300)},
                                  {Slot::Down, plant(PlantType::P017LilyPad, 300)},
                                  {Slot::Shell, plant(PlantType::P031Pumpkin, 2500)}};
    // Position 0 is the Norm entry of the list above; reordering that list would mark a different
    // plant.
    stacked.plant_type_in_cell[0].second.is_imitater_material = true;
    stacked.can_produce_sun = true;

    ResourceSaveGamePlantCell laddered;
    laddered.row_col = {1, 0};
    PlantStateMap shroom = plant(PlantType::P010SunShroom, 300, true);
    shroom.is_grow = true;
    laddered.plant_type_in_cell = {{Slot::Norm, shroom}};
    laddered.is_ladder = true;

    ResourceSaveGamePlantCellManager lawn;
    // The third cell holds no plants, so the round trip also covers an empty slot list.
    lawn.all_plant_cells_datas = {stacked, laddered, ResourceSaveGamePlantCell{{1, 1}, {}, false, false}};
    // One inner list per row. A flat list of booleans is refused by the decoder.
    lawn.tomb_stone_manager_data = {
        {"all_is_tombstone", VariantList{VariantList{false, false}, VariantList{false, true}}}};

    Save save;
    save.curr_game_round = 2;
    save.plant_cell_manager_data = lawn;
    save.curr_max_wave = 20;
    save.curr_wave = 19;
    save.day_sun_curr_sun_sum_value = 1250;
    save.card_manager_data = {{"curr_sun_value", 75}};
    save.lawn_mover_manager_data = {{"is_has_all_lawn_mover", VariantList{true, false}}};
    return save;
}

TEST(RoundSaveCodec, RoundTripKeepsEveryPartAndTheSlotOrder) {
    const Save save = full_save();
    const std::string text = SaveGameCodec::encode(save);
    // The type tag is more than information: decoding refuses a text without it. The leading tab
    // also fixes the indentation of the file.
    EXPECT_NE(text.find("\t\"type\": \"ResourceSaveGameMainGame\""), std::string::npos) << text;

    test::LogCapture log;
    Result<Save> back = SaveGameCodec::decode(text, "save.json");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(*back == save);
    const auto& slots = back->plant_cell_manager_data->all_plant_cells_datas[0].plant_type_in_cell;
    // Checked before position 1 is read, since indexing past the end of a shorter list would be
    // undefined.
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[1].first, Slot::Float) << "rebuilt in the order written: Norm, Float, Down, Shell";
    // Encoding the decoded save again must give the same text, so reading and writing a save
    // repeatedly does not change the file.
    EXPECT_EQ(SaveGameCodec::encode(*back), text);
    // The plant counts stay empty although the cells hold plants: decoding does not work them out,
    // so a reader that needs them has to count the cells.
    EXPECT_TRUE(back->plant_cell_manager_data->curr_plant_num.empty());

    // A save without lawn data must come back without it, not with an empty lawn. The two differ:
    // one says that nothing was recorded, the other that there are no cells.
    Save without_lawn;
    Result<Save> empty = SaveGameCodec::decode(SaveGameCodec::encode(without_lawn), "save.json");
    ASSERT_TRUE(empty.ok()) << empty.error();
    EXPECT_TRUE(*empty == without_lawn);
    EXPECT_FALSE(empty->plant_cell_manager_data.has_value());
    EXPECT_EQ(empty->curr_max_wave, -1);
}

// A missing is_sleeping means true, the opposite of what a bool left out usually means, whereas a
// missing is_imitater_material means false and a missing is_grow stays without a value. Code that
// writes saves must therefore put the sleep flag in for plants that are awake.
TEST(RoundSaveCodec, AMissingSleepKeyReadsAsAsleep) {
    Result<Save> save = SaveGameCodec::decode(R"({"type": "ResourceSaveGameMainGame",
        "plant_cell_manager_data": {"type": "ResourceSaveGamePlantCellManager", "all_plant_cells_datas": [
            {"type": "ResourceSaveGamePlantCell", "row_col": [0, 0],
             "plant_type_in_cell": [{"slot": 0, "plant": {"plant_type": 10, "curr_hp": 40}}]}]}})",
                                              "save.json");
    ASSERT_TRUE(save.ok()) << save.error();
    const PlantStateMap& state =
        save->plant_cell_manager_data->all_plant_cells_datas[0].plant_type_in_cell[0].second;
    EXPECT_TRUE(state.is_sleeping);
    EXPECT_FALSE(state.is_imitater_material);
    EXPECT_FALSE(state.is_grow.has_value());
    EXPECT_EQ(state.curr_hp, 40);
}

// Unlike a level file, a round save has to state its type: "{}" is a level full of defaults but no
// save. Errors in nested parts carry the path down to the faulty key.
TEST(RoundSaveCodec, MalformedOrForeignFilesAreRefused) {
    // These three openings leave their brackets unclosed, and a case that uses one must close them
    // itself. After head + cell, the ending }]}} closes the cell, the list of cells, the lawn data
    // and the save, in that order.
    const std::string head = R"({"type": "ResourceSaveGameMainGame", )";
    const std::string lawn = R"("plant_cell_manager_data": {"type": "ResourceSaveGamePlantCellManager", )";
    const std::string cell = lawn + R"("all_plant_cells_datas": [{"type": "ResourceSaveGamePlantCell", )";
    struct Case {
        // Owned strings, because most texts are joined at run time; a view would point into a
        // temporary that is gone after the initialiser.
        std::string text;
        std::string error;
    };
    // Kind and health are required for a plant, and slot for its entry, while other keys have
    // defaults. The last case gives slot 0 twice with different plants: it is refused, since
    // picking either one would silently lose the other.
    const Case cases[] = {
        {"", "save.json: parse error"},
        {"{\"type\": \"ResourceSaveGameMainGame\"", "save.json: parse error"},
        {"[]", "save.json: expected a JSON object"},
        {"{}", "save.json: not a ResourceSaveGameMainGame (no \"type\")"},
        {R"({"type": "ResourceLevelData", "max_wave": 20})",
         "save.json: not a ResourceSaveGameMainGame (\"type\" is \"ResourceLevelData\")"},
        {R"({"version": "20251130", "coin_value": 10})",
         "save.json: not a ResourceSaveGameMainGame (no \"type\")"},
        {head + R"("curr_game_round": "2"})", "save.json: curr_game_round: expected an integer"},
        {head + R"("curr_wave": -2})", "save.json: curr_wave: expected a wave index >= -1"},
        {head + R"("card_manager_data": {"curr_sun_value": "75"}})",
         "save.json: card_manager_data: curr_sun_value: expected an integer"},
        {head + R"("lawn_mover_manager_data": {"is_has_all_lawn_mover": [true, 1]}})",
         "save.json: lawn_mover_manager_data: is_has_all_lawn_mover: expected a list of true or false"},
        {head + R"("plant_cell_manager_data": {"type": "ResourceSaveGamePlantCell"}})",
         "save.json: plant_cell_manager_data: not a ResourceSaveGamePlantCellManager"},
        {head + lawn + R"("tomb_stone_manager_data": {"all_is_tombstone": [true]}}})",
         "save.json: plant_cell_manager_data: tomb_stone_manager_data: all_is_tombstone: expected a list per "
         "row"},
        {head + lawn + R"("all_plant_cells_datas": [{"row_col": [0, 0]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: not a ResourceSaveGamePlantCell"},
        {head + cell + R"("row_col": [0]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: row_col: expected a list of 2 "
         "integers"},
        {head + cell + R"("plant_type_in_cell": [{"slot": 4, "plant": {"plant_type": 1, "curr_hp": 1}}]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: plant_type_in_cell[0]: slot: "
         "expected a "
         "slot 0 to 3"},
        {head + cell +
             R"("plant_type_in_cell": [{"slot": 0, "plant": {"plant_type": 70, "curr_hp": 1}}]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: plant_type_in_cell[0]: plant: "
         "plant_type: "
         "70 is no plant kind"},
        {head + cell + R"("plant_type_in_cell": [{"slot": 0, "plant": {"curr_hp": 1}}]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: plant_type_in_cell[0]: plant: "
         "plant_type: "
         "a saved plant names its kind"},
        {head + cell + R"("plant_type_in_cell": [{"slot": 0, "plant": {"plant_type": 1}}]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: plant_type_in_cell[0]: plant: "
         "curr_hp: "
         "missing"},
        {head + cell + R"("plant_type_in_cell": [{"plant": {"plant_type": 1, "curr_hp": 1}}]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: plant_type_in_cell[0]: slot: "
         "missing"},
        {head + cell +
             R"("plant_type_in_cell": [{"slot": 0, "plant": {"plant_type": 1, "curr_hp": 1}},
                                       {"slot": 0, "plant": {"plant_type": 4, "curr_hp": 1}}]}]}})",
         "save.json: plant_cell_manager_data: all_plant_cells_datas[0]: plant_type_in_cell: slot 0 is given "
         "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::LogCapture quiet;
        Result<Save> save = SaveGameCodec::decode(c.text, "save.json");
        ASSERT_FALSE(save.ok());
        // Compares the start of the message, as in the level tests; the parser's own details after
        // "parse error" may differ.
        EXPECT_EQ(save.error().rfind(c.error, 0), 0u) << save.error();
    }
}

// A level-state table that records what is written to it.
struct TableStub : LevelStateTable {
    // An unknown level gives an empty entry and not an error, so the first update of a level
    // starts from nothing.
    VariantMap get_level_state(std::string_view name) const override {
        auto it = entries.find(name);
        return it == entries.end() ? VariantMap{} : it->second;
    }
    // Replaces the whole entry. Keys that the caller leaves out are lost, so the merging has to
    // happen in the record before this call.
    void set_level_state(std::string_view name, VariantMap entry) override {
        entries[std::string(name)] = std::move(entry);
        ++saves;
    }
    // The transparent comparison lets find() take a string_view directly, without building a
    // std::string for the lookup.
    std::map<std::string, VariantMap, std::less<>> entries;
    // Counts calls, since writing the same level again leaves the size of the table unchanged.
    int saves = 0;
};

// Provides a level with several rounds and the one path where its save belongs, on top of the
// services and temporary folder of the base fixture. The tests inspect the folder itself, so stray
// files are noticed as well as wrong log lines.
class RoundSaveFileTest : public LevelServicesTest {
  protected:
    // More than one round is what makes the level use a save. The mode, page and id given to
    // set_choose_level() are joined into the save name: 101 for ChooseLevelAdventure, then 0 and
    // "0005", give "101_0_0005".
    Ref<ResourceLevelData> multi_round() {
        Ref<ResourceLevelData> record = level(R"({"game_round": 3, "max_wave": 10})");
        record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0005");
        return record;
    }
    fs::path save_file() const { return data_folder() / "anna" / "main_game_saves_data" / "101_0_0005.json"; }

    // Every file and folder under `folder` (none when it is missing).
    static std::vector<std::string> tree_of(const fs::path& folder) {
        std::vector<std::string> found;
        // The recursive iterator throws on a missing folder, so that case is answered first with
        // an empty list.
        if (!fs::exists(folder))
            return found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            found.push_back(fs::relative(entry.path(), folder).string());
        // Sorted because the file system returns entries in no fixed order, and the tests compare
        // whole lists.
        std::ranges::sort(found);
        return found;
    }
    std::vector<std::string> data_tree() const { return tree_of(data_folder()); }
};

// Follows a level through its rounds: nothing saved yet, a save after round 1, then one after
// round 2. The record stays the same object throughout, so a copy kept from an earlier read would
// be noticed.
TEST_F(RoundSaveFileTest, AMultiRoundLevelReadsTheNewestSaveAndMakesItsFolder) {
    Ref<ResourceLevelData> record = multi_round();
    const std::string path = save_file().string();
    {
        test::LogCapture log;
        record->init_para();
        EXPECT_FALSE(record->save_game_data_main_game.has_value());
        EXPECT_TRUE(log.contains("更新多轮游戏存档数据"));
        EXPECT_TRUE(log.contains("关卡数据存档不存在：" + path)) << ::testing::PrintToString(log.lines());
        EXPECT_TRUE(fs::is_directory(save_file().parent_path())) << "made with its missing parents";
    }

    // Differs from the second save in the round number alone, so that number tells which of the
    // two was read.
    Save round_one = full_save();
    round_one.curr_game_round = 1;
    {
        test::LogCapture log;
        EXPECT_TRUE(record->write_save_game_data(round_one));
        EXPECT_TRUE(log.contains("关卡数据存档成功：" + path));
    }
    {
        test::LogCapture log;
        record->init_para();
        ASSERT_TRUE(record->save_game_data_main_game.has_value());
        EXPECT_TRUE(*record->save_game_data_main_game == round_one);
        EXPECT_TRUE(log.contains("加载关卡数据存档成功：" + path));
    }

    Save round_two = full_save();
    {
        test::LogCapture quiet;
        EXPECT_TRUE(record->write_save_game_data(round_two));
        // The record still holds round 1 at this point; init_para() has to read the file again and
        // replace it.
        record->init_para();
    }
    ASSERT_TRUE(record->save_game_data_main_game.has_value());
    EXPECT_EQ(record->save_game_data_main_game->curr_game_round, 2) << "read anew, not an earlier copy";
    EXPECT_EQ(data_tree(), (std::vector<std::string>{"anna", "anna/main_game_saves_data",
                                                     "anna/main_game_saves_data/101_0_0005.json"}))
        << "the atomic write leaves no temporary file";
}

// Another resource type, a text that is not JSON and an empty file all get the same treatment: no
// save is loaded, two errors are logged, and the file is moved out of the way.
TEST_F(RoundSaveFileTest, AFileThatIsNoRoundSaveIsRefusedWithTheGamesLine) {
    const std::string_view texts[] = {R"({"type": "ResourceLevelData"})", "not json at all", ""};
    for (std::string_view text : texts) {
        SCOPED_TRACE(text);
        Ref<ResourceLevelData> record = multi_round();
        // Existing contents must be cleared when the file is refused; otherwise the battle would
        // resume from a save that belongs to another one.
        record->save_game_data_main_game = full_save();  // a copy from an earlier battle
        // An ofstream does not create folders, so the parents have to exist first.
        fs::create_directories(save_file().parent_path());
        std::ofstream(save_file()) << text;
        test::LogCapture log;
        record->init_para();
        EXPECT_FALSE(record->save_game_data_main_game.has_value());
        // The first line names the file and the expected type, the same for all three texts; the
        // second, checked below, carries the decoder's own reason.
        EXPECT_TRUE(log.has(LogLevel::Error, "error: 加载的资源类型不对: “" + save_file().string() +
                                                 "” 不是 ResourceSaveGameMainGame"));
        EXPECT_TRUE(log.has(LogLevel::Error, "error: " + save_file().string() + ": ")) << "with the cause";
        // Set aside, so that the round save written at the end of this battle's round never replaces it.
        EXPECT_FALSE(fs::exists(save_file()));
        // back() on an empty list is undefined, hence the ASSERT. The last entry is taken as the
        // file set aside in this pass of the loop.
        ASSERT_FALSE(DamagedFile::set_asides_this_run().empty());
        const fs::path kept = DamagedFile::set_asides_this_run().back().kept_as;
        EXPECT_EQ(kept.parent_path(), save_file().parent_path());
        EXPECT_EQ(*read_file(kept), text) << "the player's file is kept as it was";
        // Removed so that the next text starts without a leftover in the save folder.
        fs::remove(kept);
    }
}

// The result has three states: no value when there was nothing to delete, true when the file is
// gone, and false when removal failed. A caller that tests just for a value would take a failure
// for a success.
TEST_F(RoundSaveFileTest, DeletingReportsItsResult) {
    Ref<ResourceLevelData> record = multi_round();
    {
        test::LogCapture log;
        EXPECT_EQ(record->delete_game_data(), std::nullopt) << "no file";
        EXPECT_TRUE(log.empty());
    }
    {
        test::LogCapture log;
        ASSERT_TRUE(record->write_save_game_data(full_save()));
        // Puts a copy into the record as well, because deleting must clear the copy in memory
        // together with the file.
        record->save_game_data_main_game = full_save();
        EXPECT_EQ(record->delete_game_data(), std::optional<bool>(true));
        EXPECT_TRUE(log.contains("删除存档成功：" + save_file().string()));
        EXPECT_FALSE(fs::exists(save_file()));
        EXPECT_FALSE(record->save_game_data_main_game.has_value());
    }
    {
        // A folder with something in it stands at the save's path. A plain remove() refuses a
        // folder that is not empty, so the failure does not depend on file permissions.
        fs::create_directories(save_file() / "inside");  // something that cannot be removed as a file
        test::LogCapture log;
        EXPECT_EQ(record->delete_game_data(), std::optional<bool>(false));
        // The error number differs between platforms, so the expected text takes it from std::errc
        // and does not spell it out.
        EXPECT_TRUE(log.has(LogLevel::Error, "error: 删除存档失败: " + save_file().string() + " 错误码 " +
                                                 std::to_string(int(std::errc::directory_not_empty))));
        EXPECT_TRUE(fs::exists(save_file() / "inside"));
    }
}

// A plain file named "anna" stands where a folder is needed, so the save's folder cannot be made.
// The write must report this by returning false and leave the blocking file alone.
TEST_F(RoundSaveFileTest, AWriteThatFailsIsReportedAndChangesNothing) {
    fs::create_directories(data_folder());
    std::ofstream(data_folder() / "anna") << "a file where the profile's folder belongs";
    Ref<ResourceLevelData> record = multi_round();
    test::LogCapture log;
    EXPECT_FALSE(record->write_save_game_data(full_save()));
    EXPECT_TRUE(log.has(LogLevel::Error, "error: 关卡数据存档失败:" + save_file().string() + ", 错误代码 1"));
    EXPECT_EQ(data_tree(), (std::vector<std::string>{"anna"}));
}

// With no usable path the four operations do nothing: there is no path, no deletion, no table
// entry and no loaded save. This is a normal state, for instance in the two-player battle, so it
// brings a warning and no error.
TEST_F(RoundSaveFileTest, NothingIsWrittenWithoutAProfileOrAUsableSaveName) {
    struct Case {
        const char* name;
        std::string profile;
        // A std::string built with a length, since one name contains a NUL: its 9 characters are
        // the seven of "105_0_a", the NUL and "b".
        std::string save_name;
    };
    const Case cases[] = {
        {"no current profile", "", "101_0_0005"},
        {"no save name (the two-player battle, test levels)", "anna", ""},
        {"a path separator", "anna", "101_0_../../escape"},
        {"a backslash", "anna", "105_0_a\\b"},
        {"a NUL", "anna", std::string("105_0_a\0b", 9)},
        {"a leading dot", "anna", "..hidden"},
        {"a profile name that is no folder name", "../outside", "101_0_0005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_profile(c.profile);
        Ref<ResourceLevelData> record = multi_round();
        // Set after multi_round(), which gives the record a valid name through set_choose_level();
        // the other way round the name under test would be overwritten.
        record->save_game_name = c.save_name;
        TableStub table;
        test::LogCapture log;
        EXPECT_FALSE(record->write_save_game_data(full_save()));
        EXPECT_EQ(record->get_save_game_path(), std::nullopt);
        EXPECT_EQ(record->delete_game_data(), std::nullopt);
        EXPECT_FALSE(record->update_level_state_data(table, {{"IsSuccess", true}}));
        record->init_para();
        EXPECT_FALSE(record->save_game_data_main_game.has_value());
        EXPECT_EQ(table.saves, 0);
        EXPECT_TRUE(table.entries.empty());
        EXPECT_EQ(log.error_count(), 0);
        EXPECT_TRUE(log.has(LogLevel::Warning, "the round save is not written"));
        // Lists the whole temporary root and not just the data folder, so a file that ended up
        // beside it would be seen. An empty data folder is allowed, as making it writes no save.
        const std::vector<std::string> written = tree_of(root_);
        EXPECT_TRUE(written.empty() || written == std::vector<std::string>{"data"})
            << ::testing::PrintToString(written);
    }
}

// The table replaces entries as a whole, so update_level_state_data() has to fetch the old entry,
// change the given keys and store the result. Without the fetch, IsSuccess and Note would be gone
// after the first update.
TEST_F(RoundSaveFileTest, LevelStateWritesKeepTheEntrysOtherKeys) {
    Ref<ResourceLevelData> record = multi_round();
    TableStub table;
    table.entries["101_0_0005"] = {{"IsSuccess", true}, {"Note", "kept"}};
    EXPECT_TRUE(record->update_level_state_data(
        table, {{std::string(LevelStateTable::kIsHaveMultiRoundSaveGameData), true},
                {std::string(LevelStateTable::kCurrGameRound), 2}}));
    EXPECT_EQ(table.entries.at("101_0_0005"), (VariantMap{{"IsSuccess", true},
                                                          {"Note", "kept"},
                                                          {"IsHaveMultiRoundSaveGameData", true},
                                                          {"CurrGameRound", 2}}));
    // Two keys in one update cost one write, so keys that belong together should be passed in the
    // same call.
    EXPECT_EQ(table.saves, 1) << "each write saves the profile";
    // A key that exists already is overwritten, not kept, and the update stays within the level's
    // one entry.
    EXPECT_TRUE(record->update_level_state_data(table, {{"IsHaveMultiRoundSaveGameData", false}}));
    EXPECT_EQ(table.entries.at("101_0_0005").at("IsHaveMultiRoundSaveGameData"), Variant(false));
    EXPECT_EQ(table.entries.size(), 1u);
}

}  // namespace
}  // namespace lk::game
