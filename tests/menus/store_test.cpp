// The store and its shopkeeper, played with the mouse: his opening lines step with clicks while nothing
// else hears them, an item under the mouse gets his comment, a purchase asks first and pays, too few
// coins buy nothing, and what was bought is there after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/paths.h"
#include "game/core/card_unlock_marker.h"
#include "game/core/save_service.h"
#include "game/store/store_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

class StoreTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        make_profiles({"anna"});
    }
    // Opens the store with the coins and lets the shopkeeper rise into view.
    StoreManager& open_store(int64_t coins) {
        global().global_game_state().set_coin_value(coins);
        open(MainScenes::Store);
        driver.advance(1.0);
        auto* store = dynamic_cast<StoreManager*>(tree.current_scene());
        EXPECT_NE(store, nullptr);
        return *store;
    }
    // Clicks through his opening lines.
    void skip_opening(StoreManager& store) {
        while (store.crazy_ulbo().press_panel().visible()) {
            click({400, 560});
            run_frames(1);
        }
    }
    Goods& goods(StoreManager& store, std::string_view name) {
        auto* found = dynamic_cast<Goods*>(store.find_child(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void move_to(Vector2 at) {
        InputEventMouseMotion motion;
        motion.position = at;
        tree.push_input(motion);
        run_frames(1);
    }
    int bank_slots() const { return CardSlotNorm::slot_count(CardSlotNorm::kBoughtSlots); }
    int64_t coins() { return global().global_game_state().coin_value(); }
};

TEST_F(StoreTest, TheShopkeepersOpeningLinesStepWithClicksAndNothingUnderThemHearsAClick) {
    StoreManager& store = open_store(5000);
    const CrazyUlbo& keeper = store.crazy_ulbo();
    ASSERT_TRUE(keeper.bubble_shown());
    EXPECT_EQ(keeper.bubble_text().text(), "欢迎光临我的小店！");
    EXPECT_EQ(gui.modal(), &keeper.press_panel()) << "his press panel takes all input";
    Goods& slot = goods(store, "MoreCard7");
    click(slot.button());
    run_frames(1);
    EXPECT_FALSE(store.confirm_goods().is_shown()) << "the click under his lines only steps them";
    EXPECT_EQ(keeper.bubble_text().text(), "这里的东西都是好东西，价格嘛……也都是好价格。");
    click({400, 560});
    run_frames(1);
    EXPECT_EQ(keeper.curr_talk_id, 3);
    click({400, 560});
    run_frames(1);
    EXPECT_FALSE(keeper.bubble_shown()) << "the last line ends the opening";
    EXPECT_FALSE(keeper.press_panel().visible());
    EXPECT_TRUE(keeper.start_long_time_ulbo) << "he stays in the store";
    EXPECT_EQ(coins(), 5000);

    // Now the item under the mouse gets his comment, which ends when the mouse leaves it.
    move_to(middle(slot.button()));
    ASSERT_TRUE(keeper.bubble_shown());
    EXPECT_EQ(keeper.bubble_text().text(), slot.dialog_detail.text);
    move_to(middle(goods(store, "MoreCard8").button()));
    EXPECT_EQ(keeper.bubble_text().text(), goods(store, "MoreCard8").dialog_detail.text) << "the next item's";
    move_to({400, 560});
    EXPECT_FALSE(keeper.bubble_shown());
}

TEST_F(StoreTest, BuyingASeedSlotPaysItsPriceAndTheNextBankHasOneSlotMoreAfterARestartToo) {
    ASSERT_EQ(bank_slots(), CardSlotNorm::kDefaultSlots);
    StoreManager& store = open_store(1000);
    skip_opening(store);
    Goods& slot = goods(store, "MoreCard7");
    EXPECT_EQ(slot.price_label().text(), "$750");
    click(slot.button());
    run_frames(1);
    ASSERT_TRUE(store.confirm_goods().is_shown());
    EXPECT_EQ(gui.modal(), &store.confirm_goods());
    click(store.confirm_goods().yes_button());
    run_frames(1);
    EXPECT_FALSE(store.confirm_goods().is_shown());
    EXPECT_EQ(coins(), 250);
    EXPECT_EQ(bank_slots(), CardSlotNorm::kDefaultSlots + 1);
    EXPECT_TRUE(slot.is_owned());
    EXPECT_TRUE(slot.button().disabled());
    EXPECT_EQ(slot.curr_dialog_detail().text, "你现在拥有了这个商品");
    EXPECT_GT(screenshot("store"), 12u);
    click(*store.get_node_as<Control>("StoreMainMenuButton"));
    settle();
    EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::StartMenu));

    shut_down();
    boot();
    register_scenes(SceneLibrary::singleton());
    EXPECT_EQ(coins(), 250) << "the coins paid are saved";
    EXPECT_EQ(bank_slots(), CardSlotNorm::kDefaultSlots + 1);
    StoreManager& again = open_store(coins());
    EXPECT_TRUE(goods(again, "MoreCard7").is_owned()) << "owned when the store opens again";
    EXPECT_FALSE(goods(again, "MoreCard8").is_owned());
}

// An item dearer than the coins cannot be pressed and its line says so; one coin more opens it.
TEST_F(StoreTest, TooFewCoinsBuyNothingAndChangeNothing) {
    StoreManager& store = open_store(749);
    skip_opening(store);
    Goods& slot = goods(store, "MoreCard7");
    EXPECT_TRUE(slot.button().disabled());
    EXPECT_EQ(slot.curr_dialog_detail().text, "你现在还卖不起这个商品\n" + slot.dialog_detail.text);
    click(slot.button());
    run_frames(1);
    EXPECT_FALSE(store.confirm_goods().is_shown());
    EXPECT_EQ(coins(), 749);
    EXPECT_EQ(bank_slots(), CardSlotNorm::kDefaultSlots);
    EXPECT_FALSE(slot.is_owned());
    global().global_game_state().set_coin_value(750);
    EXPECT_FALSE(slot.button().disabled()) << "a coin picked up opens it at once";
    EXPECT_EQ(slot.curr_dialog_detail().text, slot.dialog_detail.text);

    // No on the question buys nothing either.
    click(slot.button());
    run_frames(1);
    ASSERT_TRUE(store.confirm_goods().is_shown());
    click(store.confirm_goods().no_button());
    run_frames(1);
    EXPECT_FALSE(store.confirm_goods().is_shown());
    EXPECT_EQ(coins(), 750);
    EXPECT_EQ(bank_slots(), CardSlotNorm::kDefaultSlots);
}

// The second page: an upgrade card writes its unlock marker, a garden page can be bought again and
// again and is saved at once, a sprout adds one waiting plant.
TEST_F(StoreTest, TheSecondPageSellsUpgradeCardsGardenPagesAndSprouts) {
    StoreManager& store = open_store(100000);
    skip_opening(store);
    click(*store.get_node_as<Control>("NextPageButton2"));
    run_frames(1);
    EXPECT_FALSE(store.row(0).visible());
    EXPECT_TRUE(store.row(2).visible());
    const auto buy = [&](std::string_view name) {
        click(goods(store, name).button());
        run_frames(1);
        click(store.confirm_goods().yes_button());
        run_frames(1);
    };
    buy("PurpleCardCobCannon");
    EXPECT_TRUE(goods(store, "PurpleCardCobCannon").is_owned());
    EXPECT_TRUE(CardUnlockMarker::present(int(PlantType::P048CobCannon) - 1));
    buy("GoodsAquarium");
    buy("GoodsAquarium");
    EXPECT_EQ(global().global_game_state().garden_data.at("num_bg_page_2").to_int(), 3);
    EXPECT_FALSE(goods(store, "GoodsAquarium").is_owned()) << "never owned";
    const int64_t sprouts = global().global_game_state().curr_num_new_garden_plant;
    buy("GoodsGardenSprout");
    EXPECT_EQ(global().global_game_state().curr_num_new_garden_plant, sprouts + 1);
    EXPECT_EQ(coins(), 100000 - 20000 - 3000 - 3000 - 1000);
    std::ifstream saved(data_dir().value() / "anna" / SaveService::SaveGameFileName);
    const nlohmann::json progress = nlohmann::json::parse(saved, nullptr, false);
    EXPECT_EQ(progress["garden_data"]["num_bg_page_2"], 3) << "the garden page is saved at once";
    click(*store.get_node_as<Control>("PrevPageButton"));
    run_frames(1);
    EXPECT_TRUE(store.row(0).visible());
}

}  // namespace
}  // namespace lk::game::test
