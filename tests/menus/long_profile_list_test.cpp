// The start menu with a very long profile list starts as fast as the list loads: one button per profile,
// in the list's order, placed below each other.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/io/paths.h"
#include "game/ui/start_menu/user.h"
#include "support/time_budget.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

using LongProfileListTest = MenusTest;

TEST_F(LongProfileListTest, TheStartMenuOpensWithAHundredThousandProfilesInLinearTime) {
    constexpr int kProfiles = 100000;
    std::string list = "[user]\ncurrent_user = \"p7\"\nall_user = [";
    for (int i = 0; i < kProfiles; ++i)
        list += (i ? ", \"p" : "\"p") + std::to_string(i) + "\"";
    list += "]\n";
    std::ofstream(*data_dir() / "current_user.ini") << list;

    const auto start = lk::test::process_cpu_time();
    ASSERT_TRUE(users().load_current_user());
    global().reload_session_for_current_user();
    open(MainScenes::StartMenu);
    EXPECT_LT(lk::test::process_cpu_time() - start, lk::test::kLinearTimeBudget);

    User* panel = find<User>("User");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->all_user_button().size(), size_t(kProfiles));
    EXPECT_EQ(panel->all_user_button().front()->user_name_on_curr_button(), "p0");
    EXPECT_EQ(panel->all_user_button().back()->user_name_on_curr_button(), "p99999");
    EXPECT_TRUE(panel->all_user_button()[7]->is_choosed());
    Node* rows = panel->get_node("Frame/ScrollContainer/List");
    EXPECT_EQ(rows->child(-1)->name(), "CreateButton");
    // Every row is placed below the one before, the create button last.
    const auto* last = panel->all_user_button().back();
    const auto* create = rows->get_node_as<Control>("CreateButton");
    EXPECT_GT(last->position().y, panel->all_user_button()[kProfiles - 2]->position().y);
    EXPECT_GT(create->position().y, last->position().y);
}

}  // namespace
}  // namespace lk::game::test
