/*
 * Draws one level tile and turns a press on it into signal_choose_level_button. The constructor
 * builds the child nodes with the marks hidden; update_curr_level_button_state then shows them
 * from the profile's saved entry, and the screen may lock the tile after that. A tile without a
 * record is an empty place: it looks locked, sends no signal and ignores state updates. A shown
 * won mark also writes the unlock marker for the level's reward card.
 */
#include "game/choose_level/choose_level_button.h"

#include "game/core/card_unlock_marker.h"
#include "game/core/config_service.h"
#include "game/core/global.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

constexpr std::string_view kTileFrame = "res://assets/image/choose_level/level_tile.svg";
constexpr std::string_view kTileButton = "res://assets/image/choose_level/level_tile_button.svg";
constexpr std::string_view kTileButtonHover = "res://assets/image/choose_level/level_tile_button_hover.svg";
// The plain pair takes over from the pair above once set_picture gives the tile a picture.
constexpr std::string_view kTileButtonPlain = "res://assets/image/choose_level/level_tile_button_plain.svg";
constexpr std::string_view kTileButtonPlainHover =
    "res://assets/image/choose_level/level_tile_button_plain_hover.svg";
constexpr std::string_view kWonMark = "res://assets/image/choose_level/level_won.svg";
constexpr std::string_view kLockIcon = "res://assets/image/choose_level/level_lock.svg";

// Goes down through nodes that aren't controls too, so a control nested below one is still
// reached.
void ignore_mouse_below(Node* node) {
    for (Node* child : node->children()) {
        if (auto* control = dynamic_cast<Control*>(child))
            control->set_mouse_filter(Control::MouseFilter::Ignore);
        ignore_mouse_below(child);
    }
}

}  // namespace

ChooseLevelButton::ChooseLevelButton(std::string name, Ref<ResourceLevelData> record, std::string caption,
                                     Vector2 size)
    : TextureRect(std::move(name)), record_(std::move(record)) {
    set_texture(kTileFrame);
    set_expand(true);
    set_custom_minimum_size(size);
    button_ = make_child<TextureButton>("Button");
    button_->set_texture(TextureButton::State::Normal, kTileButton);
    button_->set_texture(TextureButton::State::Hover, kTileButtonHover);
    button_->set_ignore_texture_size(true);
    // The button leaves 8 pixels of frame on each side. For a tile of 100 by 120 it is 84 by 104,
    // and the caption runs from 66 to 96 inside it, 8 above its lower edge.
    button_->set_rect({{8, 8}, {size.x - 16, size.y - 16}});
    caption_ = button_->make_child<Label>("Label");
    caption_->set_rect({{0, size.y - 54}, {size.x - 16, 30}});
    caption_->set_text(std::move(caption));
    caption_->set_font_size(18);
    caption_->set_font_color(UiLook::kPaper);
    caption_->set_outline_size(2);
    caption_->set_outline_color(UiLook::kInk);
    caption_->set_horizontal_alignment(HorizontalAlignment::Center);
    success_ = make_child<TextureRect>("success");
    success_->set_texture(kWonMark);
    success_->set_position({size.x - 40, 2});
    success_->hide();
    round_num_ = make_child<Label>("RoundNum");
    round_num_->set_rect({{6, 4}, {50, 22}});
    round_num_->set_font_size(15);
    round_num_->set_font_color(UiLook::kPaper);
    round_num_->set_outline_size(2);
    round_num_->set_outline_color(UiLook::kInk);
    round_num_->hide();
    lock_ = make_child<TextureRect>("Lock");
    lock_->set_texture(kLockIcon);
    lock_->set_position({size.x / 2 - 20, size.y / 2 - 26});
    lock_->hide();
    if (!record_) {
        button_->hide();
        lock_->show();
        // Self-modulate shades the frame alone, so the lock icon on an empty tile keeps its full
        // brightness.
        set_self_modulate({kLockedShade, kLockedShade, kLockedShade, 1.0f});
    }
}

void ChooseLevelButton::_ready() {
    if (!record_)
        return;
    button_->pressed.connect(this, [this] { signal_choose_level_button.emit(this); });
    // This pass also sets the button itself to Ignore, so the next line has to come after it or
    // the tile could not be pressed. A picture added later keeps its own mouse filter.
    ignore_mouse_below(this);
    button_->set_mouse_filter(MouseFilter::Stop);
}

// Whether the success switch shows this tile as won without a saved win. It goes by the name of
// the page the tile sits in, so renaming a page changes the result. The third page leaves out its
// Cellar levels; that test reads the record, which the caller has checked.
bool ChooseLevelButton::early_progress_applies() const {
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    if (!config || !config->get(ConfigService::Switch::success) || name() == kEarlyExceptTile || !parent())
        return false;
    const std::string& page = parent()->name();
    if (page == "GridContainer" || page == "GridContainer2" || page == "GridContainer4")
        return true;
    return page == "GridContainer3" && record_->game_BG != ConstLevelData::GameBg::Cellar;
}

void ChooseLevelButton::update_curr_level_button_state(const VariantMap& entry) {
    if (!record_)
        return;
    // Gives a pointer into entry, or null for a missing key, so a profile with no saved state
    // falls back to the defaults below.
    auto value = [&](std::string_view key) -> const Variant* {
        auto found = entry.find(key);
        return found == entry.end() ? nullptr : &found->second;
    };
    const Variant* won = value(LevelStateTable::kIsSuccess);
    // Either source is enough. The mark has to be set before the marker is written, as the write
    // depends on it being visible.
    success_->set_visible((won && won->to_bool(false)) || early_progress_applies());
    if (success_->visible())
        CardUnlockMarker::write_reward(record_->get_card);
    const Variant* multi_round = value(LevelStateTable::kIsHaveMultiRoundSaveGameData);
    round_num_->set_visible(multi_round && multi_round->to_bool(false));
    const Variant* round = value(LevelStateTable::kCurrGameRound);
    // A missing round counts as 1. The text is set even while the label is hidden.
    round_num_->set_text(std::to_string(round ? round->to_int(1) : 1) + std::string(kRoundSuffix));
}

void ChooseLevelButton::set_picture(std::unique_ptr<Control> picture) {
    if (!picture)
        return;
    button_->set_texture(TextureButton::State::Normal, kTileButtonPlain);
    button_->set_texture(TextureButton::State::Hover, kTileButtonPlainHover);
    // The picture is added last and then moved to the front of the child list, so the caption is
    // drawn over it.
    button_->move_child(button_->add_child(std::move(picture)), 0);
}

void ChooseLevelButton::lock_choose_level_button() {
    lock_->show();
    caption_->hide();
    button_->set_disabled(true);
    // Unlike the shade of an empty tile, this one reaches the children, so the picture and the
    // lock icon darken too.
    set_modulate({kLockedShade, kLockedShade, kLockedShade, 1.0f});
}

}  // namespace lk::game
