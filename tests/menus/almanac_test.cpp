// The almanac, opened from the start menu and played with the mouse: every kind with an entry in the
// shipped data has a card (a locked plant card stays hidden), and a clicked card shows the kind on its
// ground with its name and numbers; a kind not drawn yet shows the "not yet seen" card.
#include <gtest/gtest.h>

#include "game/almanac/main_almanac.h"
#include "game/core/card_unlock_marker.h"
#include "game/core/character_registry.h"
#include "game/ui/all_cards/all_cards.h"
#include "support/scene_absent.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

// Fixture that reaches the almanac the way a player does, through the start menu, so each case
// begins with the almanac open on its start page.
class AlmanacTest : public MenusTest {
  protected:
    // The order matters: the profile comes first, then the sunflower's unlock marker, and the
    // almanac opens last so that its cards can take the marker into account. A failed ASSERT in
    // SetUp makes GoogleTest skip the case's body, so no case runs with a null almanac.
    void SetUp() override {
        MenusTest::SetUp();
        make_profiles({"anna"});
        ASSERT_TRUE(CardUnlockMarker::write(AllCards::plant_card_id(PlantType::P002SunFlower)));
        open(MainScenes::StartMenu);
        click(*find<Control>("ItemButton2"));
        settle();
        almanac = dynamic_cast<MainAlmanac*>(tree.current_scene());
        ASSERT_NE(almanac, nullptr);
    }
    // Finds the button by node name below the given page, so pass the page that holds it. The
    // single frame lets the page change take effect.
    void press(std::string_view button, Control& page) {
        click(*page.get_node_as<Control>(button));
        run_frames(1);
    }
    // Collects the grid's direct children of type T in child order, which is why a case can rely
    // on shown[0] being the first card. With visible_only unset, hidden locked cards are counted
    // as well.
    template <class T>
    std::vector<T*> cards(AlmanacPage& page, bool visible_only) {
        std::vector<T*> found;
        for (Node* child : page.grid().children())
            if (auto* card = dynamic_cast<T*>(child); card && (!visible_only || card->visible()))
                found.push_back(card);
        return found;
    }
    // Counts the characters standing on the ground. Figures queued for deletion are skipped,
    // because a replaced figure may still be a child until the tree frees it. Each comparison adds
    // 0 or 1.
    size_t figures(AlmanacPage& page) {
        size_t count = 0;
        for (Node* child : page.panel().get_node("Ground")->children())
            count += dynamic_cast<Character000Base*>(child) != nullptr && !child->is_queued_for_deletion();
        return count;
    }
    // Owned by the tree and good while the almanac is the current scene. Don't use it after
    // leaving through the exit button.
    MainAlmanac* almanac = nullptr;
};

TEST_F(AlmanacTest, TheShippedDataHasAnEntryForEveryKind) {
    const AlmanacData& data = global().global_read_data().data_almanac;
    // The counts are compared with the character registry and not with fixed numbers, so a kind
    // added there without an almanac entry fails here.
    EXPECT_EQ(data.Plant.size(), CharacterRegistry::PlantInfo.size());
    EXPECT_EQ(data.Zombie.size(), CharacterRegistry::ZombieInfo.size());
    EXPECT_FALSE(log.has(LogLevel::Error, "almanac")) << "every entry is read";
}

TEST_F(AlmanacTest, ThePlantPageListsEveryKindAndShowsOnlyUnlockedCards) {
    AlmanacPlantPage& page = almanac->plant_page();
    press("PlantButton", almanac->start_page());
    ASSERT_TRUE(page.visible());
    EXPECT_FALSE(almanac->start_page().visible());
    const std::vector<PlantType>& offered = global().global_game_state().curr_plant;
    // Locked cards are hidden, not left out, so the full count matches the offered list while the
    // visible count below is smaller.
    EXPECT_EQ(cards<Card>(page, false).size(), offered.size()) << "a card for every kind of the list";
    const std::vector<Card*> shown = cards<Card>(page, true);
    // SetUp wrote a marker for the sunflower alone, and the first card needs none, which gives
    // two.
    ASSERT_EQ(shown.size(), 2u) << "the first card and the unlocked sunflower";
    EXPECT_EQ(shown[1]->card_plant_type(), PlantType::P002SunFlower);

    // The first kind is shown at opening, with its cost, cool-down and parameter rows.
    const AlmanacCharacterShowPanel& panel = page.panel();
    EXPECT_EQ(panel.name_label().text(), "青豆哨兵");
    EXPECT_EQ(panel.cost_value().text(), "100");
    EXPECT_EQ(panel.cool_value().text(), "7.5(秒)");
    EXPECT_EQ(panel.parameter_key(0).text(), "伤害:");
    EXPECT_EQ(panel.parameter_value(1).text(), "每1.4秒一颗");
    EXPECT_TRUE(panel.parameter_row(1).visible());
    // Rows are counted from 0, so two parameters fill rows 0 and 1 and the unused row 2 must be
    // hidden.
    EXPECT_FALSE(panel.parameter_row(2).visible()) << "two parameters, two rows";
    EXPECT_FALSE(panel.hint_label().visible()) << "no hint";
    ASSERT_NE(panel.show_character(), nullptr);
    EXPECT_EQ(panel.show_character()->character_init_type, Character000Base::E_CharacterInitType::IsShow);
    EXPECT_FALSE(panel.not_seen_shown());

    // The second card has a hint and the first has none, so this click checks that the panel is
    // refilled as a whole: the cost goes from 100 to 50 and the hint label appears.
    click(*shown[1]);
    run_frames(1);
    EXPECT_EQ(panel.name_label().text(), "晒阳花");
    EXPECT_EQ(panel.cost_value().text(), "50");
    EXPECT_TRUE(panel.hint_label().visible());
    click(*shown[0]);
    run_frames(2);
    // By now the figure has been swapped twice, so any old figure that was not removed would raise
    // the count above one.
    EXPECT_EQ(figures(page), 1u) << "one figure on the ground at a time";
    EXPECT_GT(screenshot("almanac_plants"), 12u);
}

TEST_F(AlmanacTest, TheZombiePageListsEveryZombieAndShowsOneNotDrawnYetAsNotSeen) {
    // Keep this a named variable: it makes the scene absent for as long as it lives, and an
    // unnamed temporary would end at once. It is created after SetUp opened the almanac, and the
    // click further down is where it counts.
    const lk::test::SceneAbsent no_pogo("scenes/character/zombie/zombie_019_pogo");
    press("ZombieButton", almanac->start_page());
    AlmanacZombiePage& page = almanac->zombie_page();
    ASSERT_TRUE(page.visible());
    const std::vector<AlmanacZombieCard*> shown = cards<AlmanacZombieCard>(page, true);
    EXPECT_EQ(shown.size(), global().global_game_state().curr_zombie.size()) << "every zombie, none locked";
    const AlmanacCharacterShowPanel& panel = page.panel();
    EXPECT_EQ(panel.name_label().text(), "普通僵尸");
    EXPECT_FALSE(panel.cost_row().visible()) << "zombies have no sun cost on this page";
    ASSERT_NE(panel.show_character(), nullptr);
    EXPECT_GT(screenshot("almanac_zombies"), 12u);

    // The card is looked up by its kind, so the order of the zombie list may change without
    // breaking the case. The ASSERT must come before the iterator is dereferenced.
    auto undrawn = std::find_if(shown.begin(), shown.end(),
                                [](auto* card) { return card->zombie_type == ZombieType::Z019Pogo; });
    ASSERT_NE(undrawn, shown.end());
    click(**undrawn);
    run_frames(1);
    // Name and parameters come from the almanac data and still show when there is no figure to
    // draw; just the character itself is missing.
    EXPECT_EQ(panel.name_label().text(), "跳跳僵尸");
    EXPECT_EQ(panel.parameter_value(1).text(), "连续跳跃");
    EXPECT_TRUE(panel.not_seen_shown()) << "not drawn yet";
    EXPECT_EQ(panel.show_character(), nullptr);

    press("ReturnButton", page);
    EXPECT_TRUE(almanac->start_page().visible());
    // Return leads back to the almanac's own start page, while Exit on that page leaves the scene.
    // From here on the case asks the tree for the current path.
    press("ExitButton", almanac->start_page());
    settle();
    EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::StartMenu));
}

}  // namespace
}  // namespace lk::game::test
