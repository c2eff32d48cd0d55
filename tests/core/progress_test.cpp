// Profile progress: its defaults, the progress file's round trip and form, damaged and odd files, the
// chosen hand, the autosave, and start-up loading the current profile.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file_ops.h"
#include "engine/io/json_io.h"
#include "game/core/damaged_file.h"
#include "game/core/global_game_state.h"
#include "game/core/progress_codec.h"
#include "game/core/save_service.h"
#include "game/core/user_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/ui/damaged_files_notice.h"
#include "support/services_fixture.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;

// Boots the services before each test and keeps pointers into them. They come from the booted
// Global, so a test that calls shut_down() and boot() has to fetch them again before using them.
// No profile is current after SetUp, which is why nearly all tests begin with make_current.
class ProgressTest : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Global& global = boot();
        users = global.user_manager();
        saves = global.save_service();
        state = &global.global_game_state();
    }

    // The log is cleared last, so messages from start-up and from creating the profile do not
    // count in a test's later log checks. A failed assertion here returns only from this helper,
    // not from the calling test.
    void make_current(const std::string& name) {
        ASSERT_EQ(users->add_user(name), "");
        users->set_current_user(name);
        log.clear();
    }

    // The helpers below default to the same profile name, so a test with a second profile has to
    // pass that name to each of them.
    fs::path file(const std::string& user = "anna") const { return path(user + "/GlobalSaveGame.json"); }
    // Goes around the save service to plant any text as the progress file. The stream truncates
    // what was there but creates no folder, so the profile must exist first. The temporary stream
    // closes at the end of the statement, so a load on the next line sees the whole text.
    void write(const std::string& text, const std::string& user = "anna") const {
        std::ofstream(file(user)) << text;
    }
    // A file that cannot be read gives an empty string, so a missing and an empty file look the
    // same here; tests that care use path_exists.
    std::string text(const std::string& user = "anna") const {
        auto read = read_file(file(user));
        return read ? *read : std::string();
    }
    // Throws when the file is missing or is not JSON, which fails the test.
    nlohmann::json json(const std::string& user = "anna") const { return nlohmann::json::parse(text(user)); }

    // Finds set-aside copies by prefix, since the rest of the name is not fixed. The order of the
    // entries is unspecified, so tests assert the count before they use the first one.
    std::vector<fs::path> damaged(const std::string& user = "anna") const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path(user))) {
            if (entry.path().filename().string().starts_with("GlobalSaveGame.json.damaged-"))
                found.push_back(entry.path());
        }
        return found;
    }

    UserManager* users = nullptr;
    SaveService* saves = nullptr;
    GlobalGameState* state = nullptr;
};

TEST_F(ProgressTest, ANewProfileStartsWithTheDefaults) {
    make_current("anna");
    // The state is made dirty first, so the checks below show that loading without a file resets
    // it rather than leaving it alone.
    state->set_coin_value(500);
    state->selected_cards.push_back(VariantMap{{"plant_type", 1}});
    saves->load_global_game_data();
    EXPECT_EQ(state->coin_value(), 0);
    EXPECT_EQ(state->curr_num_new_garden_plant, 3);
    EXPECT_EQ(state->garden_data,
              (VariantMap{{"num_bg_page_0", 1}, {"num_bg_page_1", 1}, {"num_bg_page_2", 1}}));
    EXPECT_TRUE(state->curr_all_level_state_data.empty());
    EXPECT_TRUE(state->selected_cards.empty());
    EXPECT_EQ(log.error_count(), 0) << "a missing file is a new profile, not a damaged one";

    ASSERT_EQ(state->curr_plant.size(), 65u);
    // The default order is not numeric: index 54 holds P056 and index 55 holds P055, so a position
    // in the list cannot be turned into a kind by arithmetic. The zombie list likewise has Z1002
    // at index 25.
    EXPECT_EQ(state->curr_plant[53], PlantType::P054Coriander);
    EXPECT_EQ(state->curr_plant[54], PlantType::P056mint);
    EXPECT_EQ(state->curr_plant[55], PlantType::P055Grass);
    EXPECT_EQ(state->curr_plant.back(), PlantType::P065SuperChomper);
    ASSERT_EQ(state->curr_zombie.size(), 40u);
    EXPECT_EQ(state->curr_zombie[25], ZombieType::Z1002SpiderImp);
    EXPECT_EQ(state->curr_zombie.back(), ZombieType::Z040GigaImp);

    // The level table is empty here, so this asks for a level without a record and gets the
    // defaults, with the round counted from 1.
    const GlobalGameState::LevelState level = state->level_state("101_0_0001");
    EXPECT_FALSE(level.is_success);
    EXPECT_FALSE(level.is_have_multi_round_save_game_data);
    EXPECT_EQ(level.curr_game_round, 1);
}

TEST_F(ProgressTest, TheWholeProgressRoundTrips) {
    make_current("anna");
    state->set_coin_value(1234);
    state->curr_num_new_garden_plant = 5;
    state->garden_data["第0类背景"] =
        VariantMap{{"第0页", VariantMap{{"第3个植物格子", VariantMap{{"curr_plant_type", 2}}}}}};
    state->set_level_state_value("101_0_0001", GlobalGameState::kIsSuccess, true);
    state->set_level_state_value("101_0_0001", GlobalGameState::kIsHaveMultiRoundSaveGameData, true);
    state->set_level_state_value("101_0_0001", GlobalGameState::kCurrGameRound, 3);
    state->selected_cards = {VariantMap{{"plant_type", 7}, {"is_imitater", true}},
                             VariantMap{{"zombie_type", 3}}};
    // Two kinds in descending order replace the 65 defaults, so the load must restore both the
    // length and the order of the list.
    state->curr_plant = {PlantType::P066Banana, PlantType::P001PeaShooterSingle};
    ASSERT_TRUE(saves->save_now());
    EXPECT_TRUE(log.contains(" 存档全局数据成功, 存档路径:" + file().string()));

    // Copies taken before the reset; the state itself no longer holds these values when the loaded
    // ones are compared.
    const GlobalGameState::LevelState saved_level = state->level_state("101_0_0001");
    const VariantMap garden = state->garden_data;
    const VariantList hand = state->selected_cards;
    state->reset_to_defaults();
    // Cleared on top of the reset so that the list found after loading can only come from the
    // file.
    state->curr_plant.clear();
    saves->load_global_game_data();
    EXPECT_EQ(state->coin_value(), 1234);
    EXPECT_EQ(state->curr_num_new_garden_plant, 5);
    EXPECT_EQ(state->garden_data, garden);
    EXPECT_EQ(state->selected_cards, hand);
    EXPECT_EQ(state->curr_plant,
              (std::vector<PlantType>{PlantType::P066Banana, PlantType::P001PeaShooterSingle}));
    const GlobalGameState::LevelState level = state->level_state("101_0_0001");
    EXPECT_EQ(level.is_success, saved_level.is_success);
    EXPECT_TRUE(level.is_have_multi_round_save_game_data);
    EXPECT_EQ(level.curr_game_round, 3);

    // The file: tab-indented, keys sorted, kinds by number, the version as text.
    const std::string written = text();
    EXPECT_NE(written.find("\n\t\"coin_value\": 1234,"), std::string::npos) << written;
    EXPECT_NE(written.find("\"version\": \"20251130\""), std::string::npos);
    EXPECT_LT(written.find("\"coin_value\""), written.find("\"curr_all_level_state_data\""));
    EXPECT_LT(written.find("\"selected_cards\""), written.find("\"version\""));
    // P066Banana is stored as 62: the number in the file is not the one in the kind's name.
    // Renumbering the kinds would change what existing files mean.
    EXPECT_EQ(json()["curr_plant"], nlohmann::json::parse("[62, 1]"));
    EXPECT_EQ(json()["selected_cards"][0],
              nlohmann::json::parse(R"({"plant_type": 7, "is_imitater": true})"));
}

TEST_F(ProgressTest, EveryCoinAssignmentIsAnnounced) {
    make_current("anna");
    std::vector<int64_t> seen;
    state->coin_value_changed.connect([&](int64_t v) { seen.push_back(v); });
    state->set_coin_value(10);
    // Setting the same value again is announced as well, and so is the value a load brings in.
    // That gives 10, 10 and then 25, so a listener cannot take a signal to mean that the amount
    // changed.
    state->set_coin_value(10);
    write(R"({"coin_value": 25})");
    saves->load_global_game_data();
    EXPECT_EQ(seen, (std::vector<int64_t>{10, 10, 25}));
}

TEST_F(ProgressTest, AnotherOrNoVersionLoadsTheSame) {
    make_current("anna");
    // A different version and a missing one are both accepted without an error; the version is
    // written to the file but does not decide whether it loads.
    for (const char* file : {R"({"coin_value": 8, "version": "19990101"})", R"({"coin_value": 8})"}) {
        SCOPED_TRACE(file);
        write(file);
        saves->load_global_game_data();
        EXPECT_EQ(state->coin_value(), 8);
        EXPECT_EQ(log.error_count(), 0);
    }
}

TEST_F(ProgressTest, ADamagedFileIsSetAsideAndTheProgressKept) {
    make_current("anna");
    write(R"({"coin_value": 300})");
    saves->load_global_game_data();
    ASSERT_EQ(state->coin_value(), 300);

    // The first text is cut short and does not parse. The other two are valid JSON whose top value
    // is no object. All three count as damage to the whole file.
    for (const char* broken : {"{\"coin_value\": 30", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(broken);
        write(broken);
        log.clear();
        saves->load_global_game_data();
        EXPECT_EQ(state->coin_value(), 300) << "the progress in memory is this profile's: kept";
        EXPECT_TRUE(log.has(LogLevel::Error, "GlobalSaveGame.json")) << "reported";
        EXPECT_FALSE(path_exists(file())) << "set aside before anything writes a new file";
        ASSERT_FALSE(damaged().empty());
        // Removes this round's copies so that the check in the next round cannot be met by an old
        // one.
        for (const fs::path& aside : damaged())
            fs::remove(aside);
    }
    write("not json");
    saves->load_global_game_data();
    const std::vector<fs::path> aside = damaged();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(*read_file(aside[0]), "not json") << "kept as it was";
    // The damaged file has been moved away and the 300 coins live only in memory, so this save
    // creates the file anew from them.
    ASSERT_TRUE(saves->save_now());
    EXPECT_EQ(json()["coin_value"], 300) << "the next save writes the kept progress";
}

TEST_F(ProgressTest, ADamagedFileOfAnotherProfileGivesTheDefaults) {
    make_current("anna");
    write(R"({"coin_value": 300})");
    saves->load_global_game_data();
    ASSERT_EQ(users->add_user("bob"), "");
    write("{oops", "bob");
    users->set_current_user("bob");
    // Here the progress in memory came from anna's file when bob's fails to load. Whose progress
    // it is decides the outcome: the same profile keeps it, another one starts from the defaults.
    saves->load_global_game_data();
    EXPECT_EQ(state->coin_value(), 0) << "anna's coins never become bob's";
    EXPECT_EQ(damaged("bob").size(), 1u);
    EXPECT_TRUE(log.has(LogLevel::Error, "GlobalSaveGame.json"));
}

// Covers files that parse but hold entries the game cannot take over. Such a file is copied aside
// and stays in place, while one that is unreadable as a whole is moved. The next save drops those
// entries from the file, so the copy is then the only place that has them.
TEST_F(ProgressTest, EntriesThatCannotBeKeptAreCopiedAsideBeforeASave) {
    struct Case {
        const char* name;
        std::string file;
        int64_t coins;  // what the progress holds after loading
        // Part of the expected message, looked up both in the log and in the set-aside record; a
        // case may give just the key.
        std::string problem;
    };
    // One bad entry does not cost the others: 70 coins survive a broken garden, card or plant
    // list. Only when the coins themselves are unusable, as with "lots" or 1e300, do they fall
    // back to 0.
    const Case cases[] = {
        {"coins written as text", R"({"coin_value": "lots", "curr_num_new_garden_plant": 4})", 0,
         "coin_value: expected a number"},
        {"a list where an object stands", R"({"coin_value": 70, "garden_data": [1]})", 70, "garden_data"},
        {"a level record that is no object", R"({"coin_value": 70, "curr_all_level_state_data": {"a": 1}})",
         70, "curr_all_level_state_data: a: a record that is no object"},
        {"a card that is no object", R"({"coin_value": 70, "selected_cards": [{"plant_type": 3}, 4]})", 70,
         "selected_cards"},
        {"plant kinds that are no list", R"({"coin_value": 70, "curr_plant": {"1": 1}})", 70, "curr_plant"},
        {"a plant number that is no kind", R"({"coin_value": 70, "curr_plant": [1, 9999, "x"]})", 70,
         "curr_plant"},
        {"coins beyond the integer range", R"({"coin_value": 1e300})", 0, "coin_value: the number"},
        {"a key the game does not know", R"({"coin_value": 70, "trophies": [1, 2]})", 70, "trophies"},
    };
    make_current("anna");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of set-asides covers the whole run, so it is emptied for each case; otherwise
        // the count of one below would fail from the second case on.
        DamagedFile::clear_set_asides_this_run();
        write(c.file);
        saves->load_global_game_data();
        EXPECT_EQ(state->coin_value(), c.coins) << "what could be read is read";
        EXPECT_TRUE(log.has(LogLevel::Error, c.problem));
        const std::vector<fs::path> aside = damaged();
        ASSERT_EQ(aside.size(), 1u) << "copied aside";
        EXPECT_EQ(*read_file(aside[0]), c.file);
        EXPECT_EQ(text(), c.file) << "the file itself stays until the next save";
        ASSERT_EQ(DamagedFile::set_asides_this_run().size(), 1u) << "the player is told";
        const DamagedFile::SetAside& told = DamagedFile::set_asides_this_run()[0];
        EXPECT_EQ(told.file, file());
        EXPECT_EQ(told.kept_as, aside[0]);
        EXPECT_NE(told.problem.find(c.problem), std::string::npos) << told.problem;

        ASSERT_TRUE(saves->save_now());
        EXPECT_EQ(*read_file(aside[0]), c.file) << "the save leaves the copy as it was";
        EXPECT_EQ(json()["coin_value"], c.coins);
        // Leaves the folder without copies, so the next case again expects exactly one.
        fs::remove(aside[0]);
    }
}

TEST_F(ProgressTest, WholeNumberFieldsTakeRealsCutToIntegers) {
    make_current("anna");
    // Reals are cut, not rounded: 2.9 new garden plants become 2 and plant kind 2.5 becomes kind
    // 2. The level record names only IsSuccess, and the fields it lacks are no error either.
    write(R"({"coin_value": 1234.0, "curr_num_new_garden_plant": 2.9, "curr_plant": [1.0, 2.5],
              "curr_all_level_state_data": {"b": {"IsSuccess": true}},
              "selected_cards": [{"plant_type": 3.0}], "garden_data": {"num_bg_page_0": 2.0}})");
    saves->load_global_game_data();
    EXPECT_EQ(state->coin_value(), 1234);
    EXPECT_EQ(state->curr_num_new_garden_plant, 2);
    EXPECT_EQ(state->curr_plant,
              (std::vector<PlantType>{PlantType::P001PeaShooterSingle, PlantType::P002SunFlower}));
    EXPECT_TRUE(state->level_state("b").is_success);
    ASSERT_EQ(state->selected_cards.size(), 1u);
    EXPECT_EQ(state->selected_cards[0].get_map()->at("plant_type").to_int(), 3);
    EXPECT_EQ(log.error_count(), 0);
    EXPECT_TRUE(damaged().empty()) << "a real where an integer stands is no damage";
    ASSERT_TRUE(saves->save_now());
    EXPECT_EQ(json()["coin_value"], 1234) << "the autosave writes the player's coins back, not 0";
    EXPECT_EQ(json()["curr_num_new_garden_plant"], 2);
}

TEST_F(ProgressTest, ANumberBeyondADoubleIsADamagedFileAndStartUpGoesOn) {
    make_current("anna");
    // Both numbers are too large for a double, so the JSON reader rejects the whole text. This
    // differs from 1e300 above, which a double can hold and which costs only its own field.
    for (const char* broken : {R"({"coin_value": 1e999})", R"({"garden_data": {"a": [-1e400]}})"}) {
        SCOPED_TRACE(broken);
        write(broken);
        // The old run ends before the boot, so it is start-up itself that meets the damaged file,
        // with no earlier progress in memory to keep.
        shut_down();
        DamagedFile::clear_set_asides_this_run();
        Global& global = boot();  // the start-up reads the current profile's progress
        EXPECT_EQ(global.global_game_state().coin_value(), 0) << "a new run has only the defaults";
        EXPECT_TRUE(log.has(LogLevel::Error, "GlobalSaveGame.json"));
        EXPECT_FALSE(path_exists(file())) << "set aside before anything writes a new file";
        const std::vector<fs::path> aside = damaged();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(*read_file(aside[0]), broken);
        ASSERT_EQ(DamagedFile::set_asides_this_run().size(), 1u);
        EXPECT_EQ(DamagedFile::set_asides_this_run()[0].kept_as, aside[0]);
        // The pointers from SetUp refer to the Global that was shut down, so they are taken again
        // from the new one.
        users = global.user_manager();
        saves = global.save_service();
        state = &global.global_game_state();
        fs::remove(aside[0]);
    }
}

TEST_F(ProgressTest, ANulByteOrAHugeFileIsADamagedFile) {
    make_current("anna");
    write(R"({"coin_value": 300})");
    saves->load_global_game_data();
    // The explicit length carries the string past the NUL, where a plain C string would end. The
    // part before it is a valid file with 5 coins, so a reader that stopped there would load 5
    // instead of keeping 300.
    const std::string with_nul("{\"coin_value\": 5}\0{\"coin_value\": 9}", 34);
    write(with_nul);
    saves->load_global_game_data();
    EXPECT_EQ(state->coin_value(), 300) << "junk after a NUL is no progress";
    ASSERT_EQ(damaged().size(), 1u);
    EXPECT_EQ(*read_file(damaged()[0]), with_nul);
    fs::remove(damaged()[0]);

    write(R"({"coin_value": 5})");
    // Grows the file to one byte over the limit, the smallest size that is refused. The added
    // bytes are zeros, so the log check for "bigger than" makes sure that the size was the reason.
    fs::resize_file(file(), kMaxDataFileBytes + 1);
    saves->load_global_game_data();
    EXPECT_EQ(state->coin_value(), 300);
    EXPECT_TRUE(log.has(LogLevel::Error, "bigger than"));
    ASSERT_EQ(damaged().size(), 1u);
    EXPECT_EQ(fs::file_size(damaged()[0]), kMaxDataFileBytes + 1) << "kept whole";
}

TEST_F(ProgressTest, TheHandIsSavedWithTheWholeProgress) {
    make_current("anna");
    state->set_coin_value(42);
    state->selected_cards = {VariantMap{{"plant_type", 2}}};
    // Saves the hand by writing the complete progress, coins included, but without the success
    // message that save_now logs.
    saves->save_selected_cards();
    EXPECT_EQ(json()["coin_value"], 42) << "never a file made only of the hand";
    EXPECT_EQ(json()["selected_cards"], nlohmann::json::parse(R"([{"plant_type": 2}])"));
    EXPECT_FALSE(log.contains("存档全局数据成功"));

    // The file's 7 coins differ from the 42 in memory, which shows whether the load took more than
    // the hand.
    write(R"({"coin_value": 7, "selected_cards": [{"zombie_type": 4}]})");
    saves->load_selected_cards();
    EXPECT_EQ(state->selected_cards, (VariantList{VariantMap{{"zombie_type", 4}}}));
    EXPECT_EQ(state->coin_value(), 42) << "only the hand is read";
    fs::remove(file());
    // Without a file the hand is emptied, not kept.
    saves->load_selected_cards();
    EXPECT_TRUE(state->selected_cards.empty());
}

TEST_F(ProgressTest, WithoutAProfileNothingIsReadOrWritten) {
    // No profile was made current, so the 9 coins must survive both loads below: a skipped load
    // leaves the state alone and does not reset it.
    state->set_coin_value(9);
    EXPECT_FALSE(saves->save_now());
    EXPECT_TRUE(log.contains("全局存档跳过：未登录用户或用户名为空"));
    saves->save_selected_cards();
    EXPECT_TRUE(log.contains("选卡存档跳过：未登录用户或用户名为空"));
    saves->load_global_game_data();
    saves->load_selected_cards();
    EXPECT_EQ(state->coin_value(), 9);
    // Counts all entries in the data folder, so a leftover temporary file or a stray profile
    // folder would fail this too.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 0);
}

TEST_F(ProgressTest, AFailedWriteIsReportedAndChangesNothing) {
    make_current("anna");
    write(R"({"coin_value": 1})");
    fs::remove(file());
    fs::create_directories(file());  // a folder where the file goes: the rename over it fails
    state->set_coin_value(5);
    EXPECT_FALSE(saves->save_now());
    EXPECT_TRUE(log.has(LogLevel::Error, "❌ 存档写入失败：" + file().string() + "（cannot replace " +
                                             file().string() + ": Is a directory）"))
        << "says what failed";
    EXPECT_FALSE(log.contains("无法打开文件")) << "the file was never opened for the write";
    // The failed save leaves the progress in memory untouched, so a later save can still write it.
    EXPECT_EQ(state->coin_value(), 5);
}

// Writes of files beyond `bytes` fail in this process, as they fail on a full disk, until it goes.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        rlimit limit = old_;
        // Only the soft limit is lowered; the hard one stays as it was, so the process may raise
        // the soft limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit also when a failed assertion leaves the scope early; otherwise the tests
    // that follow would run with the small limit.
    ~FileSizeLimit() { lift(); }
    // A copy would restore the limit a second time, at whatever moment it happened to be
    // destroyed.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // May run twice, once by hand and once from the destructor; both calls put back the same saved
    // values. The limit is restored before the signal handler, so no write can meet the small
    // limit while the signal would end the process.
    void lift() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }

  private:
    rlimit old_{};
    void (*old_signal_)(int) = SIG_DFL;
};

// A progress file read in part whose copy aside cannot be written: nothing writes over it in this run,
// not the autosave nor a save once there is room again, and the notice of damaged files says so.
TEST_F(ProgressTest, APartlyReadFileThatCannotBeCopiedAsideIsNeverWrittenOver) {
    constexpr rlim_t kRoom = 4096;
    make_current("anna");
    state->reset_to_defaults();
    ASSERT_LT(dump_json(ProgressCodec::encode(*state)).size(), kRoom) << "the defaults alone would fit";
    // The unknown key makes the file only partly readable, and its 8192 letters make any copy
    // larger than the 4096 bytes allowed. A save of the plain progress would fit, so only a
    // deliberate refusal keeps the file from being replaced.
    const std::string damaged_text =
        R"({"coin_value": 70, "trophies": ")" + std::string(2 * kRoom, 'x') + R"("})";
    write(damaged_text);
    // Stopped so that the later start_autosave(1.0) takes effect; a start while the autosave runs
    // is ignored.
    saves->stop_autosave();
    {
        FileSizeLimit full_disk(kRoom);
        saves->load_global_game_data();
        EXPECT_EQ(state->coin_value(), 70);
        EXPECT_TRUE(damaged().empty()) << "the copy could not be written";
        EXPECT_FALSE(saves->save_now());
        // Room is back from here on, so the refusals that follow come from the remembered failure
        // and not from the limit.
        full_disk.lift();
    }
    EXPECT_TRUE(log.has(LogLevel::Error, "it could not be copied aside"));
    EXPECT_TRUE(log.has(LogLevel::Error, "本次运行不覆盖它"));
    saves->start_autosave(1.0);
    // 180 steps at 60 a second make three seconds, enough for ticks of the one-second autosave.
    // They run and log, yet leave the file alone.
    driver.step_physics(60 * 3);
    EXPECT_TRUE(log.contains(" 自动存档"));
    EXPECT_FALSE(saves->save_now()) << "not even once there is room";
    EXPECT_EQ(text(), damaged_text) << "the damaged file is as it was";

    ASSERT_EQ(DamagedFile::set_asides_this_run().size(), 1u) << "the player is told";
    const DamagedFile::SetAside& told = DamagedFile::set_asides_this_run()[0];
    EXPECT_EQ(told.file, file());
    // An empty path in kept_as stands for "no copy exists"; the notice then words the entry
    // differently.
    EXPECT_TRUE(told.kept_as.empty());
    const std::string notice = DamagedFilesNotice::text_of(DamagedFile::set_asides_this_run());
    EXPECT_NE(notice.find("未能另存副本，本次运行不会覆盖原文件"), std::string::npos) << notice;
}

// Each damaged file's line names it once, before the problem, however the reader worded the problem.
TEST_F(ProgressTest, ADamagedFilesLineNamesItOnce) {
    make_current("anna");
    // One text fails in the JSON reader, the other in reading a single field, so both ways of
    // wording a problem are covered.
    for (const char* broken : {"{\"coin_value\": 30", R"({"coin_value": "lots"})"}) {
        SCOPED_TRACE(broken);
        write(broken);
        log.clear();
        saves->load_global_game_data();
        ASSERT_TRUE(log.has(LogLevel::Error, file().string() + ": "));
        for (const std::string& line : log.lines()) {
            // The first check catches the full path given twice, the second a path followed by the
            // bare file name.
            EXPECT_EQ(line.find(file().string() + ": " + file().string()), std::string::npos) << line;
            EXPECT_EQ(line.find("GlobalSaveGame.json: GlobalSaveGame.json"), std::string::npos) << line;
        }
        for (const fs::path& aside : damaged())
            fs::remove(aside);
    }
}

TEST_F(ProgressTest, AProfileFolderLeadingOutOfTheDataFolderIsNotWritten) {
    make_current("anna");
    // A sibling of the data folder, so it lies outside although the link below makes it reachable
    // through a path inside.
    const fs::path outside = root_.parent_path() / (root_.filename().string() + "-elsewhere");
    fs::create_directories(outside);
    fs::remove_all(path("anna"));
    fs::create_directory_symlink(outside, path("anna"));
    EXPECT_FALSE(saves->save_now());
    EXPECT_TRUE(log.has(LogLevel::Error, "leads out of the data folder"));
    EXPECT_FALSE(path_exists(outside / "GlobalSaveGame.json"));
    // This folder is not under root_, so the test removes it itself.
    fs::remove_all(outside);
}

TEST_F(ProgressTest, TheAutosaveSavesEveryIntervalAlsoWhilePaused) {
    make_current("anna");
    EXPECT_TRUE(saves->autosave_running()) << "start-up starts it";
    saves->stop_autosave();
    // The autosave from start-up is stopped first because the interval is taken only by a start
    // that finds none running.
    saves->start_autosave(60.0);
    EXPECT_TRUE(log.contains("开始自动保存存档"));
    log.clear();
    saves->start_autosave(1.0);
    EXPECT_FALSE(log.contains("开始自动保存存档")) << "started once";
    EXPECT_TRUE(saves->autosave_running());

    state->set_coin_value(11);
    tree.set_paused(true);
    // 3599 steps are one short of the 60 seconds, and the next step fires the save. Had the second
    // start's one-second interval been taken, the file would exist long before. The tree stays
    // paused throughout.
    driver.step_physics(60 * 60 - 1);
    EXPECT_FALSE(path_exists(file()));
    driver.step_physics(1);
    EXPECT_TRUE(log.contains(" 自动存档"));
    EXPECT_EQ(json()["coin_value"], 11);

    saves->stop_autosave();
    EXPECT_FALSE(saves->autosave_running());
    state->set_coin_value(12);
    // 61 seconds are more than a full interval, so a timer still running would have written 12.
    driver.step_physics(60 * 61);
    EXPECT_EQ(json()["coin_value"], 11);
}

TEST_F(ProgressTest, AutosaveTicksSkipWithoutAProfile) {
    shut_down();
    boot();  // start-up starts the autosave, no profile being current
    // The tick itself still happens and is logged; it is the save that skips, so the autosave
    // needs no restart once a profile is chosen.
    driver.step_physics(60 * 60);
    EXPECT_TRUE(log.contains(" 自动存档"));
    EXPECT_TRUE(log.contains("全局存档跳过：未登录用户或用户名为空"));
}

TEST_F(ProgressTest, StartUpLoadsTheCurrentProfileItsProgressAndSettings) {
    make_current("anna");
    write(R"({"coin_value": 640})");
    // Written straight to disk, like the progress above, so the values can reach the services only
    // through the next start-up.
    std::ofstream(path("anna/config.ini")) << "[audio]\nbgm = 0.25\n[user_control]\nfog_is_static = true\n";
    shut_down();
    Global& global = boot();
    EXPECT_EQ(global.user_manager()->curr_user_name(), "anna");
    EXPECT_EQ(global.global_game_state().coin_value(), 640);
    EXPECT_NEAR(SoundManager::singleton()->get_volum(SoundManager::Bus::BGM), 0.25, 1e-9);
    EXPECT_TRUE(global.config_service()->get(ConfigService::Switch::fog_is_static));
    EXPECT_TRUE(global.save_service()->autosave_running());
}

}  // namespace
}  // namespace lk::game

namespace lk::game {
namespace {

// The battle writes a level's state through its record; the table is the progress in memory and every
// write reaches the file at once. Round saves land in the profile's folder.
TEST_F(ProgressTest, LevelRecordWritesTheLevelStateTableAndSavesAtOnce) {
    make_current("anna");
    ResourceLevelData record;
    record.save_game_name = "103_1_0012";
    ASSERT_TRUE(record.update_level_state_data(*state, {{"IsSuccess", true}, {"CurrGameRound", 2}}));
    // The second update names one key only; the two set before must still be in the record, so
    // updates merge rather than replace.
    ASSERT_TRUE(record.update_level_state_data(*state, {{"IsHaveMultiRoundSaveGameData", true}}));
    // Read from disk without a save_now in between, so the updates themselves must have written
    // the file.
    const auto entry = json()["curr_all_level_state_data"]["103_1_0012"];
    EXPECT_EQ(entry["IsSuccess"], true);
    EXPECT_EQ(entry["CurrGameRound"], 2);
    EXPECT_EQ(entry["IsHaveMultiRoundSaveGameData"], true);
    const auto save = record.get_save_game_path();
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->parent_path(), path("anna/main_game_saves_data"));
}

}  // namespace
}  // namespace lk::game

namespace lk::game {
namespace {

// A pid that no process has: a child that has already exited and been reaped.
pid_t gone_pid() {
    const pid_t child = fork();
    // The child leaves through _exit, which skips exit handlers and stream flushing; a normal exit
    // would run the test program's clean-up a second time.
    if (child == 0)
        _exit(0);
    // An exited child keeps its pid until it is waited for, and a check for a living process would
    // still find it.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(ProgressTest, StartUpRemovesTheTemporaryFilesOfInterruptedSaves) {
    make_current("anna");
    ASSERT_TRUE(saves->save_now());
    const std::string dead = std::to_string(gone_pid());
    const std::string alive = std::to_string(getpid());
    struct Leftover {
        std::string file;
        bool removed;
    };
    // A name is removed only if it has a leading dot, ".tmp-", the pid of a process that is gone,
    // and a final number. The rows that stay each break one of these: a living pid, no number,
    // "1a" for a number, or no leading dot.
    const Leftover leftovers[] = {
        {".current_user.ini.tmp-" + dead + "-0", true},
        {"anna/.GlobalSaveGame.json.tmp-" + dead + "-12", true},
        {"anna/main_game_saves_data/.101_0_0001.json.tmp-" + dead + "-3", true},
        {"anna/.config.ini.tmp-" + alive + "-1", false},  // a running copy of the game is writing it
        {"anna/.notes.tmp-" + dead, false},               // not a name the saves use
        {"anna/.x.tmp-" + dead + "-1a", false},
        {"anna/GlobalSaveGame.json.tmp-" + dead + "-1", false},
    };
    for (const Leftover& leftover : leftovers)
        std::ofstream(path(leftover.file)) << "half a save";
    fs::create_directory(path(".folder.tmp-" + dead + "-1"));  // only plain files are the saves'
    shut_down();
    boot();
    for (const Leftover& leftover : leftovers)
        EXPECT_EQ(path_exists(path(leftover.file)), !leftover.removed) << leftover.file;
    EXPECT_TRUE(fs::is_directory(path(".folder.tmp-" + dead + "-1")));
    // The 3 is the number of rows marked as removed above and has to change with them.
    EXPECT_TRUE(log.contains("removed 3 temporary files of interrupted saves"));
    EXPECT_TRUE(path_exists(file())) << "the saves themselves stay";
}

}  // namespace
}  // namespace lk::game
