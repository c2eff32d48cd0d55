#pragma once
// ChooseLevelButton: one level tile of a level-choice screen, a picture with the children "Button" (the
// clickable part, with the level's name on it), "success" (the won mark), "RoundNum" (the round label)
// and "Lock" (the lock icon). A tile without a level record is an empty tile: it shows only its frame
// and the lock, never the won mark, and cannot be pressed.
//
// The screen (ChooseLevel) applies the profile's level state and the lock rule to each tile in order;
// a won tile writes the unlock marker of the card its level awards (CardUnlockMarker), at every opening.
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

class ChooseLevelButton : public TextureRect {
  public:
    static constexpr double kWidth = 116.0;
    static constexpr double kHeight = 104.0;
    // A locked tile is drawn at this share of its colour.
    static constexpr float kLockedShade = 0.687f;
    // The round label's text after the round number.
    static constexpr std::string_view kRoundSuffix = "轮";
    // Pages and the tile that the early-progress marker treats specially.
    static constexpr std::string_view kEarlyExceptTile = "ChooseLevelButton5-10";

    // `caption` is the text on the tile's button ("1-3", a custom level's name).
    ChooseLevelButton(std::string name, Ref<ResourceLevelData> record, std::string caption,
                      Vector2 size = {kWidth, kHeight});

    const Ref<ResourceLevelData>& curr_level_data_game_para() const { return record_; }
    bool is_empty() const { return !record_; }

    // Shows the level's picture on the button, over a plain panel, in place of the sprout.
    void set_picture(std::unique_ptr<Control> picture);
    // Applies one level-state entry: won mark, early progress, card unlock, round label.
    void update_curr_level_button_state(const VariantMap& entry);
    // The lock icon shows, the button is disabled and the tile darkened.
    void lock_choose_level_button();

    bool is_won() const { return success_->visible(); }
    bool is_locked() const { return lock_->visible(); }
    TextureButton* button() const { return button_; }
    Label* round_num() const { return round_num_; }
    Label* caption() const { return caption_; }

    void _ready() override;

    Signal<ChooseLevelButton*> signal_choose_level_button;

  private:
    // Whether the early-progress marker makes this tile count as won.
    bool early_progress_applies() const;

    Ref<ResourceLevelData> record_;
    TextureButton* button_;
    Label* caption_;
    TextureRect* success_;
    Label* round_num_;
    TextureRect* lock_;
};

}  // namespace lk::game
