/*
 * Fills the custom-level screen from the player's level folder. build_pages takes the template
 * page out of the screen, lists the level files in name order and makes one tile per file, opening
 * a new page whenever the last one is full. Files that load get a save name from name_level that
 * depends on the file name and not on the position. The help handlers only show and hide the
 * panel.
 */
#include "game/choose_level/custom_choose_level.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "game/choose_level/choose_level_button_customize.h"
#include "game/resources/level_date_resource/level_data_codec.h"

namespace lk::game {

namespace {

// Compares in lower case, so "a.JSON" counts as a level file too.
bool has_level_extension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    return extension == CustomChooseLevel::kExtension;
}

// The level files directly in the folder, sorted by name; none when the folder is missing.
std::vector<std::filesystem::path> level_files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code overloads report a failure instead of throwing. A failed step ends the loop,
    // and the files found up to then are still returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && has_level_extension(it->path()))
            files.push_back(it->path());
    }
    if (ec)
        print_error("custom levels: " + folder.string() + ": " + ec.message());
    // Directory iteration has no defined order, so without the sort tiles could change places
    // between openings.
    std::ranges::sort(files, [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return files;
}

}  // namespace

CustomChooseLevel::CustomChooseLevel() : ChooseLevel("CustomChooseLevel", MainScenes::ChooseLevelCustom) {}

std::optional<std::filesystem::path> CustomChooseLevel::level_folder() {
    Result<std::filesystem::path> data = data_dir();
    if (!data) {
        print_error(data.error());
        return std::nullopt;
    }
    return *data / kFolderName;
}

// Index 0 takes over the template's name; index 1 becomes "GridContainerCustom2". Pages start
// hidden and are appended to all_pages_array_, so they must be made in index order.
GridContainer* CustomChooseLevel::new_page(const GridContainer& template_page, int index) {
    auto* page = all_page()->make_child<GridContainer>(
        index == 0 ? "GridContainer" : "GridContainerCustom" + std::to_string(index + 1));
    page->set_rect(template_page.get_rect());
    page->set_columns(template_page.columns());
    page->set_separation(template_page.h_separation(), template_page.v_separation());
    page->set_mouse_filter(MouseFilter::Ignore);
    page->hide();
    all_pages_array_.push_back(page);
    return page;
}

void CustomChooseLevel::build_pages() {
    all_pages_array_.clear();
    std::unique_ptr<Node> template_node;
    // Taking the template out frees its name for the first real page, while template_node keeps it
    // alive to be copied until this method returns. It is gone on the early returns as well, which
    // leaves the screen without pages.
    if (Node* found = all_page()->get_node("GridContainer"))
        template_node = all_page()->remove_child(found);
    const auto* template_page = dynamic_cast<const GridContainer*>(template_node.get());
    LK_FAIL_COND(!template_page, "custom levels: the screen has no template page");
    const std::optional<std::filesystem::path> folder = level_folder();
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec)) {
        if (folder)
            print_line("目录不存在:" + folder->string());
        return;
    }
    int i = 0;
    for (const std::filesystem::path& file : level_files(*folder)) {
        const std::string name = file.stem().string();
        // Files 0 to 19 go to page 0 and file 20 opens page 1. Refused files count as well, since
        // they take up a tile.
        const int p = i++ / num_level_button_every_page;
        // i grows by one per file, so p is never more than one past the last page and a single
        // new_page call is enough. The cast holds because the array was cleared above and new_page
        // adds only GridContainers.
        GridContainer* page = p < int(all_pages_array_.size())
                                  ? static_cast<GridContainer*>(all_pages_array_[size_t(p)])
                                  : new_page(*template_page, p);
        Result<Ref<ResourceLevelData>> record = LevelDataCodec::load_file(file);
        if (!record) {
            print_error("资源加载失败:" + file.string() + " " + record.error());
            // A refused file skips place_tile, as there is no record to name.
            page->make_child<ChooseLevelButtonCustomize>(Ref<ResourceLevelData>(), name);
            continue;
        }
        print_line("加载游戏参数资源文件：" + name);
        auto* tile = page->make_child<ChooseLevelButtonCustomize>(*record, name);
        place_tile(tile, p, name);
    }
}

// save_game_name is assigned after set_choose_level, so it replaces any name that call may have
// left in the record.
void CustomChooseLevel::name_level(ResourceLevelData& record, int page, std::string_view id) const {
    record.set_choose_level(game_mode, page, id);
    // Keyed by the file name alone, so adding or removing other files never moves its progress.
    record.save_game_name = std::to_string(int(game_mode)) + "_" + std::string(id);
}

void CustomChooseLevel::_on_help_pressed() {
    if (auto* help = get_node_as<Control>("Help"))
        help->show();
}

void CustomChooseLevel::_on_button_ok_pressed() {
    if (auto* help = get_node_as<Control>("Help"))
        help->hide();
}

}  // namespace lk::game
