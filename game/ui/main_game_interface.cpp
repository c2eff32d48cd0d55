/*
 * Assembles the battle's interface, building some children in the constructor and the console,
 * almanac layer and game-over dialog on the first call of their accessors, which return the same
 * child from then on. Each late child is placed relative to the menu button or the menu, with
 * indices read at that moment, so the drawing order holds whichever is asked for first. _ready
 * then adds what depends on the running battle and the words.
 */
#include "game/ui/main_game_interface.h"

#include <charconv>

#include "game/core/global.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

namespace {

constexpr int kAlmanacLayer = 3;

// Modes without a name of their own fall back to a general word for a level.
std::string_view mode_name(MainScenes mode) {
    switch (mode) {
        case MainScenes::ChooseLevelAdventure:
            return "冒险模式";
        case MainScenes::ChooseLevelMiniGame:
            return "迷你游戏";
        case MainScenes::ChooseLevelPuzzle:
            return "解谜模式";
        case MainScenes::ChooseLevelSurvival:
            return "生存模式";
        case MainScenes::ChooseLevelCustom:
            return "自定义关卡";
        case MainScenes::ChooseLevelChallenge:
            return "挑战模式";
        default:
            return "关卡";
    }
}

}  // namespace

// The late children start as null because their accessors test for it. wave_display_ takes
// references to the bar and the words, so it must stay declared after them: members are
// initialised in the order of their declaration.
MainGameInterface::MainGameInterface()
    : Control("MainGameInterface"),
      flag_progress_bar_(make_child<FlagProgressBar>()),
      ui_remind_word_(make_child<UIRemindWord>()),
      almanac_layer_(nullptr),
      console_(nullptr),
      menu_(nullptr),
      menu_button_(nullptr),
      game_over_dialog_(nullptr),
      wave_display_(*flag_progress_bar_, *ui_remind_word_) {
    set_mouse_filter(MouseFilter::Ignore);
    set_anchors_and_offsets_preset(Preset::FullRect);
    set_size({800.0, 600.0});
    flag_progress_bar_->set_visible(false);
    auto* fps = make_child<LabelZhenLv>();
    fps->set_position({6.0, 584.0});
    menu_button_ = make_child<MainGameMenuAppearButton>();
    // The menu gets functions instead of references, so creating it does not build the console or
    // the almanac layer; they are built when the functions are called.
    menu_ = make_child<MainGameMenuOptionDialog>([this]() -> CanvasLayerConsole& { return console(); },
                                                 [this]() -> Node& { return almanac_layer(); });
    menu_button_->pressed.connect(menu_, [menu = menu_] { menu->appear_menu(); });
}

// The children stand in this order: the menu button, the game-over dialog, the almanac's layer, the
// menu, the console, so a later one draws over and takes the mouse before an earlier one.

GameOverDialog& MainGameInterface::game_over_dialog() {
    if (!game_over_dialog_) {
        game_over_dialog_ = make_child<GameOverDialog>(*ui_remind_word_);
        move_child(game_over_dialog_, menu_button_->index_in_parent() + 1);
    }
    return *game_over_dialog_;
}

CanvasLayer& MainGameInterface::almanac_layer() {
    if (!almanac_layer_) {
        almanac_layer_ = make_child<CanvasLayer>("CanvasLayerAlmanac");
        almanac_layer_->set_layer(kAlmanacLayer);
        // Taking the menu's own index puts the layer directly before the menu and shifts the menu
        // one place on.
        move_child(almanac_layer_, menu_->index_in_parent());
    }
    return *almanac_layer_;
}

CanvasLayerConsole& MainGameInterface::console() {
    if (!console_) {
        console_ = make_child<CanvasLayerConsole>();
        // Directly after the menu, so the console draws over it.
        move_child(console_, menu_->index_in_parent() + 1);
    }
    return *console_;
}

// The page counts from 0 and is shown from 1: adventure mode, page 0 and id "3" give "冒险模式 1-3".
std::string MainGameInterface::level_name(const ResourceLevelData& level) {
    if (level.level_id.empty())
        return {};
    int number = 0;
    const auto [end, error] =
        std::from_chars(level.level_id.data(), level.level_id.data() + level.level_id.size(), number);
    // The whole id must be a number that fits an int; an id such as "3a" stops the parse early and
    // is shown unchanged, without mode or page.
    if (error != std::errc() || end != level.level_id.data() + level.level_id.size())
        return level.level_id;
    return std::string(mode_name(level.game_mode)) + " " + std::to_string(level.level_page + 1) + "-" +
           std::to_string(number);
}

void MainGameInterface::_ready() {
    Control::_ready();
    const Global* global = Global::singleton();
    const MainGameManager* battle = global ? global->main_game_as<MainGameManager>() : nullptr;
    // Without a running battle or its level data the name is left unset.
    if (battle && battle->game_para)
        flag_progress_bar_->set_level_name(level_name(*battle->game_para));
    // The game-over dialog follows the zombies-won words from their first showing.
    ui_remind_word_->zombies_won().visibility_changed.connect(this, [this] {
        // The signal also comes on hiding, and the dialog needs making only once. A dialog made
        // here finds the words already visible and starts its own wait.
        if (!game_over_dialog_ && ui_remind_word_->zombies_won().visible())
            game_over_dialog();
    });
}

}  // namespace lk::game
