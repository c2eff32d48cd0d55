/*
 * Builds the level-choice screens as node trees and registers a builder for each under its scene
 * path. A catalogued screen is made in one pass: the catalogue file, then its pages, then their
 * tiles with records and pictures, and last the dressing that both kinds of screen share. The
 * custom screen gets a single template page, which CustomChooseLevel later replaces with pages
 * made from the player's files. A refused catalogue or record is printed, and a screen is still
 * returned.
 */
#include "game/choose_level/choose_level_scenes.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/texture_rect.h"
#include "game/choose_level/custom_choose_level.h"
#include "game/choose_level/level_tile_picture.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

// Two rows of tiles in the middle of the board's paper; the custom screen's four smaller rows fill it.
constexpr Rect2 kPageRect{{86, 200}, {628, 240}};
// Five tiles of 116 with four gaps of 12 fill the 628 width exactly; four rows of 92 with three
// gaps of 8 take 392 of the 400 height.
constexpr Rect2 kCustomPageRect{{86, 116}, {628, 400}};
constexpr double kTileGap = 12.0;
constexpr double kCustomRowGap = 8.0;

struct CataloguedScreen {
    MainScenes scene;
    std::string_view catalogue;
};

// The custom screen is not in this table because it has no catalogue; register_scenes adds it
// separately.
constexpr CataloguedScreen kCatalogued[] = {
    {MainScenes::ChooseLevelAdventure, "adventure"}, {MainScenes::ChooseLevelMiniGame, "mini_game"},
    {MainScenes::ChooseLevelPuzzle, "puzzle"},       {MainScenes::ChooseLevelSurvival, "survival"},
    {MainScenes::ChooseLevelChallenge, "challenge"},
};

// The page belongs to all_page; the returned pointer is for filling it or, as build_custom does,
// for replacing the default rectangle and gaps.
GridContainer* make_page(Node* all_page, std::string name, int columns) {
    auto* page = all_page->make_child<GridContainer>(std::move(name));
    page->set_rect(kPageRect);
    page->set_columns(columns);
    page->set_separation(kTileGap, kTileGap);
    page->set_mouse_filter(Control::MouseFilter::Ignore);
    return page;
}

// The board, the title, the page label and the page and back buttons.
void dress(ChooseLevel& screen, const std::string& title) {
    auto* board = screen.make_child<TextureRect>("BG");
    board->set_texture("res://assets/image/choose_level/choose_level_bg.svg");
    board->set_expand(true);
    board->set_rect({{0, 0}, {800, 600}});
    // The pages are already children of the screen when this runs, so the board has to move to
    // index 0 to lie behind them.
    screen.move_child(board, 0);
    MenuLook::title(&screen, "Title", title, {{200, 30}, {400, 50}}, 32);
    MenuLook::title(&screen, "PageTitle", "", {{250, 76}, {300, 30}}, 20);
    MenuLook::title(&screen, "LabelPage", "", {{300, 528}, {200, 30}}, 18);
    ChooseLevel* root = &screen;
    // The handlers keep the raw screen pointer. It stays valid when the builder returns its
    // unique_ptr, since only the ownership moves and not the screen itself.
    MenuLook::button(&screen, "Last", "上一页", {{110, 526}, {120, 40}})->pressed.connect(root, [root] {
        root->_on_last_pressed();
    });
    MenuLook::button(&screen, "Next", "下一页", {{570, 526}, {120, 40}})->pressed.connect(root, [root] {
        root->_on_next_pressed();
    });
    MenuLook::button(&screen, "Back", "返回", {{58, 40}, {100, 38}})->pressed.connect(root, [root] {
        root->back_start_menu();
    });
}

}  // namespace

// The name is a bare catalogue name: "adventure" becomes "scenes/choose_level/adventure", and
// LevelCatalogue::load adds ".json".
std::unique_ptr<Node> ChooseLevelScenes::build(std::string_view catalogue_name) {
    Result<LevelCatalogue> catalogue =
        LevelCatalogue::load(std::string(kCatalogueFolder) + std::string(catalogue_name));
    if (!catalogue) {
        print_error(catalogue.error());
        // Even without a catalogue the screen is dressed, so the player still has the back button
        // to leave by.
        auto screen = std::make_unique<ChooseLevel>("ChooseLevel");
        dress(*screen, "");
        return screen;
    }
    auto screen = std::make_unique<ChooseLevel>(catalogue->root, catalogue->mode);
    for (size_t p = 0; p < catalogue->pages.size(); ++p) {
        const LevelCatalogue::Page& entry = catalogue->pages[p];
        GridContainer* page = make_page(screen->all_page(), entry.name, catalogue->columns);
        // Titles are pushed in page order, one per page, so a page and its title share an index.
        screen->page_titles.push_back(entry.title);
        for (size_t t = 0; t < entry.tiles.size(); ++t) {
            // Numbers count from 1: p = 4 and t = 9 give "5-10", so the node is named
            // "ChooseLevelButton5-10". ChooseLevelButton::kEarlyExceptTile holds that exact name,
            // so a change to this format must be made there too.
            const std::string number = std::to_string(p + 1) + "-" + std::to_string(t + 1);
            // Stays null both for a null entry and for a record that fails to load. The tile is
            // made either way, so the tiles after it keep their numbers.
            Ref<ResourceLevelData> record;
            if (entry.tiles[t]) {
                Result<Ref<ResourceLevelData>> loaded = LevelDataCodec::load_resource(*entry.tiles[t]);
                if (loaded)
                    record = *loaded;
                else
                    print_error(loaded.error());
            }
            auto* tile = page->make_child<ChooseLevelButton>("ChooseLevelButton" + number, record, number);
            // A page may have no pictures at all, hence the bounds check before the entry itself
            // is tested.
            if (record && t < entry.pictures.size() && entry.pictures[t])
                tile->set_picture(LevelTilePicture::make(*entry.pictures[t]));
        }
    }
    dress(*screen, catalogue->title);
    return screen;
}

std::unique_ptr<Node> ChooseLevelScenes::build_custom() {
    auto screen = std::make_unique<CustomChooseLevel>();
    // CustomChooseLevel::build_pages finds the template by the name "GridContainer" and copies its
    // rectangle, columns and gaps, so the three must be set here.
    GridContainer* page = make_page(screen->all_page(), "GridContainer", 5);
    page->set_rect(kCustomPageRect);
    page->set_separation(kTileGap, kCustomRowGap);
    dress(*screen, "自定义关卡");
    CustomChooseLevel* root = screen.get();
    MenuLook::button(root, "HelpButton", "帮助", {{642, 40}, {100, 38}})->pressed.connect(root, [root] {
        root->_on_help_pressed();
    });
    Panel* help = MenuLook::panel(root, "Help", {{150, 150}, {500, 300}});
    // The bare folder name is shown when the data folder cannot be had; otherwise the full path
    // replaces it.
    std::string where = std::string(CustomChooseLevel::kFolderName);
    if (std::optional<std::filesystem::path> folder = CustomChooseLevel::level_folder())
        where = folder->string();
    MenuLook::text(help, "Text",
                   "把关卡文件（.json）放进文件夹\n" + where +
                       "\n每个文件都会先检查再列出；有误的文件标为“文件有误”，原因写在日志里，"
                       "也可以用 lawnkeeper --check-level 文件 检查。关卡的进度跟着文件名走。",
                   {{28, 24}, {444, 200}}, 16);
    MenuLook::button(help, "ButtonOk", "确定", {{190, 236}, {120, 40}})->pressed.connect(root, [root] {
        root->_on_button_ok_pressed();
    });
    // The panel starts hidden; the help and OK handlers find it by the name "Help" to show and
    // hide it.
    help->hide();
    help->set_modal(true);
    return screen;
}

// A path that the library already has is left alone, so calling this twice registers nothing
// twice.
void ChooseLevelScenes::register_scenes(SceneLibrary& library) {
    const MainSceneRegistry screens;
    for (const CataloguedScreen& entry : kCatalogued) {
        // The lambda keeps a string_view by value; it points at a string literal from kCatalogued,
        // so it remains valid however late the scene is built.
        if (const std::string* path = screens.get_main_scene(entry.scene); path && !library.has(*path))
            library.register_scene(*path, [name = entry.catalogue] { return build(name); });
    }
    if (const std::string* path = screens.get_main_scene(MainScenes::ChooseLevelCustom);
        path && !library.has(*path))
        library.register_scene(*path, [] { return build_custom(); });
}

}  // namespace lk::game
