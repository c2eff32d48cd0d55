#pragma once
// ChooseLevel: the root of a level-choice screen. Its pages are the children of "AllPage", in order
// (page index = position); each page lists its tiles (ChooseLevelButton). Opening the screen (when it is
// ready) numbers every tile ("0001", "0002", ... across all pages, empty tiles included), gives each
// level record its place and save name, applies the profile's level state and the lock rule, restores
// the page of the level last played on this screen, and plays the level-choice music.
//
// Lock rule: only on a screen whose root is named "AdventureChooseLevel", a tile is locked unless it is
// the first of its page or the tile before it shows its won mark. Pages wrap around; a page index out of
// range (a remembered page beyond the count, a negative one) becomes 0.
//
// Choosing a tile puts its record into game_para of Global and changes to the record's battle scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/choose_level/choose_level_button.h"
#include "game/core/main_scene_registry.h"

namespace lk::game {

class ChooseLevel : public Control {
  public:
    static constexpr std::string_view kAdventureRootName = "AdventureChooseLevel";
    static constexpr std::string_view kPageLabelPrefix = "当前页数:";
    static constexpr std::string_view kMusic = "res://assets/audio/BGM/choose_card.mp3";

    explicit ChooseLevel(std::string name, MainScenes mode = MainScenes::Null);

    MainScenes game_mode;
    int curr_page = 0;
    int next_level_number = 1;
    // Shown in the optional label "PageTitle" with the page (by page index; may be shorter).
    std::vector<std::string> page_titles;

    const std::vector<Control*>& all_pages_array() const { return all_pages_array_; }
    Control* all_page() const { return all_page_; }

    void _on_choose_level_button(ChooseLevelButton* tile);
    void back_start_menu();
    void _on_last_pressed();
    void _on_next_pressed();
    void show_page(int page);

    void _ready() override;

  protected:
    // Fills the page list and prepares every tile; the custom screen builds its pages instead.
    virtual void build_pages();
    // Connects a prepared tile, gives its record its place and applies its state entry.
    void place_tile(ChooseLevelButton* tile, int page, std::string_view id);
    // Gives a record its place on this screen (set_choose_level).
    virtual void name_level(ResourceLevelData& record, int page, std::string_view id) const;
    std::vector<Control*> all_pages_array_;

  private:
    void apply_lock_rule(ChooseLevelButton* tile) const;
    void restore_page();
    void write_page_label() const;

    Control* all_page_;
};

}  // namespace lk::game
