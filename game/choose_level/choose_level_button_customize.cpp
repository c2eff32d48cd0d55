/*
 * Lays out a custom-level tile over the base tile: the caption is made small and wrapped, and a
 * tile without a record trades its lock icon for a red notice with the file's name.
 */
#include "game/choose_level/choose_level_button_customize.h"

#include "game/ui/ui_look.h"

namespace lk::game {

// The base is initialised before level_name_, so it gets its own copy of the name before the move
// empties the parameter.
ChooseLevelButtonCustomize::ChooseLevelButtonCustomize(Ref<ResourceLevelData> record, std::string level_name)
    : ChooseLevelButton("ChooseLevelButton", std::move(record), level_name),
      level_name_(std::move(level_name)) {
    caption()->set_font_size(14);
    caption()->set_autowrap(true);
    caption()->set_rect({{4, 44}, {kWidth - 24, 40}});
    if (!is_refused())
        return;
    if (auto* lock = get_node_as<Control>("Lock"))
        lock->hide();
    auto* refused = make_child<Label>("Refused");
    refused->set_rect({{6, 6}, {kSize.x - 12, kSize.y - 12}});
    refused->set_text(level_name_ + "\n" + std::string(kRefusedText));
    refused->set_autowrap(true);
    refused->set_font_size(14);
    refused->set_font_color(UiLook::kRed);
    refused->set_outline_size(2);
    refused->set_outline_color(UiLook::kPaper);
    refused->set_horizontal_alignment(HorizontalAlignment::Center);
    refused->set_vertical_alignment(VerticalAlignment::Bottom);
}

}  // namespace lk::game
