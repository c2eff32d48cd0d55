/*
 * Runs a level-choice screen: it prepares the tiles when the screen is ready, turns the pages, and
 * starts the chosen level. Preparation walks pages and tiles in order, because a tile's lock
 * depends on the one before it having its state already. The choice travels through Global's
 * game_para, which the battle scene's change follows and which restore_page reads when a screen
 * opens, to return to the same page. One page is shown at a time, the one at curr_page.
 */
#include "game/choose_level/choose_level.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"

namespace lk::game {

ChooseLevel::ChooseLevel(std::string name, MainScenes mode) : Control(std::move(name)), game_mode(mode) {
    set_rect({{0, 0}, {800, 600}});
    all_page_ = make_child<Control>("AllPage");
    all_page_->set_rect({{0, 0}, {800, 600}});
    all_page_->set_mouse_filter(MouseFilter::Ignore);
    set_mouse_filter(MouseFilter::Ignore);
}

void ChooseLevel::_ready() {
    // The pages have to be listed and hidden before restore_page can pick the one to show.
    build_pages();
    restore_page();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_bgm(kMusic);
}

void ChooseLevel::build_pages() {
    all_pages_array_.clear();
    for (int p = 0; p < all_page_->child_count(); ++p) {
        auto* page = dynamic_cast<Control*>(all_page_->child(p));
        if (!page)
            continue;
        // The page index counts the controls listed here, not the children of AllPage, so a child
        // that isn't a Control takes no index.
        all_pages_array_.push_back(page);
        page->hide();
        for (Node* child : page->children()) {
            auto* tile = dynamic_cast<ChooseLevelButton*>(child);
            if (!tile)
                continue;
            char id[16];
            // The number is taken before the empty check, so a gap uses one up: with the second of
            // three tiles empty, the others get "0001" and "0003". Four digits is a minimum width;
            // the buffer holds the longest int as well.
            std::snprintf(id, sizeof id, "%04d", next_level_number++);
            if (tile->is_empty())
                continue;
            // State first, then lock: the next tile's lock rule looks at the won mark set here.
            place_tile(tile, int(all_pages_array_.size()) - 1, id);
            apply_lock_rule(tile);
        }
    }
}

void ChooseLevel::place_tile(ChooseLevelButton* tile, int page, std::string_view id) {
    tile->signal_choose_level_button.connect(this,
                                             [this](ChooseLevelButton* t) { _on_choose_level_button(t); });
    const Ref<ResourceLevelData>& record = tile->curr_level_data_game_para();
    // Naming comes before the state lookup, which uses the record's save_game_name. The tile must
    // not be empty, as its record is dereferenced.
    name_level(*record, page, id);
    const Global* global = Global::singleton();
    tile->update_curr_level_button_state(
        global ? global->global_game_state().get_level_state(record->save_game_name) : VariantMap{});
}

void ChooseLevel::name_level(ResourceLevelData& record, int page, std::string_view id) const {
    record.set_choose_level(game_mode, page, id);
}

void ChooseLevel::apply_lock_rule(ChooseLevelButton* tile) const {
    const Node* page = tile->parent();
    const int i = tile->index_in_parent();
    if (i == 0)
        return;
    // A previous child that isn't a tile counts as not won, so it doesn't open this one.
    if (const auto* previous = dynamic_cast<const ChooseLevelButton*>(page->child(i - 1));
        previous && previous->is_won())
        return;
    // Two steps up from the page: its parent is AllPage, and that one's parent is the screen.
    const Node* root = page->parent() ? page->parent()->parent() : nullptr;
    if (!root || root->name() != kAdventureRootName)
        return;
    tile->lock_choose_level_button();
}

void ChooseLevel::restore_page() {
    const Global* global = Global::singleton();
    // A level from another screen's mode is ignored, since its page index means nothing here.
    if (const auto* last = global ? global->game_para_as<ResourceLevelData>() : nullptr;
        last && last->game_mode == game_mode)
        curr_page = last->level_page;
    // Brings a remembered page 7 on a screen of five back to 0. The size_t casts here and in
    // show_page rely on an index in range.
    if (curr_page < 0 || curr_page >= int(all_pages_array_.size()))
        curr_page = 0;
    if (all_pages_array_.empty())
        return;
    all_pages_array_[size_t(curr_page)]->show();
    write_page_label();
}

void ChooseLevel::write_page_label() const {
    if (auto* label = get_node_as<Label>("LabelPage"))
        label->set_text(std::string(kPageLabelPrefix) + std::to_string(curr_page + 1) + "/" +
                        std::to_string(all_pages_array_.size()));
    // With fewer titles than pages the text is cleared, so the title of the page before doesn't
    // stay.
    if (auto* title = get_node_as<Label>("PageTitle"))
        title->set_text(size_t(curr_page) < page_titles.size() ? page_titles[size_t(curr_page)]
                                                               : std::string());
}

void ChooseLevel::show_page(int page) {
    if (all_pages_array_.empty())
        return;
    const int count = int(all_pages_array_.size());
    all_pages_array_[size_t(curr_page)]->hide();
    // The remainder keeps the sign in C++, so count is added before the second one: with five
    // pages, -1 gives 4 and 5 gives 0.
    curr_page = ((page % count) + count) % count;
    all_pages_array_[size_t(curr_page)]->show();
    write_page_label();
}

void ChooseLevel::_on_last_pressed() {
    show_page(curr_page - 1);
}

void ChooseLevel::_on_next_pressed() {
    show_page(curr_page + 1);
}

void ChooseLevel::_on_choose_level_button(ChooseLevelButton* tile) {
    Global* global = Global::singleton();
    if (!global || !tree() || tile->is_empty() || tile->is_locked())
        return;
    const Ref<ResourceLevelData>& record = tile->curr_level_data_game_para();
    const std::string* scene = global->main_scene_registry().get_main_scene(record->game_sences);
    // Checked before game_para is written, so a level without a screen leaves the earlier choice
    // in place.
    LK_FAIL_COND(!scene, "choose level: the level's battle scene has no screen");
    global->game_para = record;
    tree()->change_scene(*scene);
}

void ChooseLevel::back_start_menu() {
    const Global* global = Global::singleton();
    if (global && tree())
        global->main_scene_registry().change_to(*tree(), MainScenes::StartMenu);
}

}  // namespace lk::game
