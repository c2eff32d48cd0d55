// The custom-level screen: the level files of the data folder's "level_game_para", checked before they
// are listed, twenty a page, keyed by their file names.
#include <gtest/gtest.h>

#include <fstream>

#include "game/choose_level/choose_level_button_customize.h"
#include "game/choose_level/custom_choose_level.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

// Covers the custom-level screen from the files on disk to the battle a click opens. SetUp makes a
// profile and creates the folder, and a test then writes its files with file() before calling
// screen(), since the screen lists what it finds as it opens. tiles() flattens the pages into one
// list in display order, so a test can check positions across pages. Results are read from the
// tiles, the log and the scene that is current after a click.
class CustomLevelsTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        make_profiles({"anna"});
        folder = *CustomChooseLevel::level_folder();
        std::filesystem::create_directories(folder);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // later screen() looks for it.
    void file(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // Every call changes to the screen again and runs a frame, so files added since the last call
    // are picked up.
    CustomChooseLevel& screen() {
        return *dynamic_cast<CustomChooseLevel*>(open(MainScenes::ChooseLevelCustom));
    }
    static std::vector<ChooseLevelButtonCustomize*> tiles(const CustomChooseLevel& s) {
        std::vector<ChooseLevelButtonCustomize*> out;
        for (Control* page : s.all_pages_array())
            for (Node* child : page->children())
                out.push_back(dynamic_cast<ChooseLevelButtonCustomize*>(child));
        return out;
    }
    std::filesystem::path folder;
};

TEST_F(CustomLevelsTest, ListsTheGoodFilesAndRefusesTheBadOneWithItsReason) {
    file("b_night.json", R"({"game_BG": 1, "max_wave": 20})");
    file("a_day.JSON", R"({"type": "ResourceLevelData"})");
    file("c_broken.json", R"({"max_wave": 7})");
    file("notes.txt", "not a level");
    std::filesystem::create_directories(folder / "sub.json");
    CustomChooseLevel& s = screen();
    const auto listed = tiles(s);
    // Five entries lie in the folder: notes.txt fails on its extension and sub.json is a
    // directory, while the refused c_broken.json still gets a tile.
    ASSERT_EQ(listed.size(), 3u);
    // Written second but listed first, so the order is by name. The upper-case .JSON is accepted
    // and cut from the name as well.
    EXPECT_EQ(listed[0]->level_name(), "a_day");
    EXPECT_EQ(listed[1]->level_name(), "b_night");
    EXPECT_EQ(listed[2]->level_name(), "c_broken");
    EXPECT_FALSE(listed[0]->is_refused());
    EXPECT_EQ(listed[1]->curr_level_data_game_para()->game_BG, ConstLevelData::GameBg::FrontNight);
    EXPECT_TRUE(listed[2]->is_refused());
    EXPECT_FALSE(listed[2]->button()->visible()) << "a refused file cannot be played";
    EXPECT_TRUE(log.has(LogLevel::Error, "资源加载失败:" + (folder / "c_broken.json").string()));
    EXPECT_TRUE(log.contains("max_wave")) << "the reason is on the log";
    EXPECT_TRUE(log.contains("加载游戏参数资源文件：a_day"));
    for (auto* t : listed)
        EXPECT_FALSE(t->is_locked()) << "custom levels are never locked";
    click(*listed[1]);
    // The new scene is in place only after a frame has run.
    run_frames(1);
    EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::MainGameFront));
}

TEST_F(CustomLevelsTest, AMissingFolderGivesNoPage) {
    // SetUp has already created the folder, so it has to go before the screen opens.
    std::filesystem::remove_all(folder);
    CustomChooseLevel& s = screen();
    EXPECT_TRUE(s.all_pages_array().empty());
    EXPECT_TRUE(log.contains("目录不存在:" + folder.string()));
    click(*s.get_node_as<Control>("Next"));
    // With no pages, Next must leave the index at 0 and not step past the end.
    EXPECT_EQ(s.curr_page, 0);
}

TEST_F(CustomLevelsTest, TwentyAPageAndTheSaveNameFollowsTheFileName) {
    // 41 files fill two pages of 20 and leave one over. The two-digit padding makes name order
    // equal number order.
    for (int i = 1; i <= 41; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.json", i);
        file(name, "{}");
    }
    CustomChooseLevel& s = screen();
    ASSERT_EQ(s.all_pages_array().size(), 3u);
    EXPECT_EQ(s.all_pages_array()[0]->child_count(), 20);
    EXPECT_EQ(s.all_pages_array()[1]->child_count(), 20);
    EXPECT_EQ(s.all_pages_array()[2]->child_count(), 1);
    EXPECT_EQ(s.all_pages_array()[0]->name(), "GridContainer");
    auto* first_of_second = dynamic_cast<ChooseLevelButtonCustomize*>(s.all_pages_array()[1]->child(0));
    EXPECT_EQ(first_of_second->level_name(), "level_21");
    const Ref<ResourceLevelData> record = first_of_second->curr_level_data_game_para();
    // Pages count from 0, so the second page is 1.
    EXPECT_EQ(record->level_page, 1);
    EXPECT_EQ(record->save_game_name, "105_level_21") << "not moved by the page";
    // Won, then two files come before it: it moves to another page and keeps its progress.
    global().global_game_state().set_level_state_value("105_level_21", LevelStateTable::kIsSuccess, true);
    // Both names sort before "level_", so level_21 goes from index 20 to 22, which is page 1,
    // child 2. The win is found again because it is stored under the file's name, not its
    // position.
    file("aaa.json", "{}");
    file("aab.json", "{}");
    CustomChooseLevel& again = screen();
    auto* moved = dynamic_cast<ChooseLevelButtonCustomize*>(again.all_pages_array()[1]->child(2));
    EXPECT_EQ(moved->level_name(), "level_21");
    EXPECT_TRUE(moved->is_won());
}

TEST_F(CustomLevelsTest, TheHelpPanelOpensAndCloses) {
    CustomChooseLevel& s = screen();
    auto* help = s.get_node_as<Control>("Help");
    EXPECT_FALSE(help->visible());
    click(*s.get_node_as<Control>("HelpButton"));
    EXPECT_TRUE(help->visible());
    click(*s.get_node_as<Control>("Help/ButtonOk"));
    EXPECT_FALSE(help->visible());
}

}  // namespace
}  // namespace lk::game::test
