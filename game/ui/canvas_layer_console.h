#pragma once
// CanvasLayerConsole: the console panel of fifteen check boxes that the in-game menu opens, each
// showing and setting one switch: boxes 1-8 in the first column, 9-15 in the second. A stored switch is
// applied at once (its change signal goes out) and the settings are written both then and when the
// console closes; box 4 is the window's full screen. Box 14 marks the first adventure pages as won: it
// asks first, then writes the early-progress marker and hides itself 0.2 s later for as long as the
// marker exists. Boxes whose switch nothing applies (10, open_all_level; 15, Global's is_low_scene) are
// shown disabled, with a tooltip saying so. Loading a profile's settings ("on_config_update") sets every
// box again. Opening and closing publish "change_is_mouse_visibel_on_hammer" (true, then false).
#include <array>

#include "engine/time/task.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "game/core/config_service.h"
#include "game/ui/dialog_confirm.h"
#include "game/ui/modal_frame.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class CanvasLayerConsole : public ModalFrame {
  public:
    static constexpr int kBoxCount = 15;
    static constexpr Vector2 kPanelSize{600.0, 450.0};
    static constexpr double kMarkerHideSeconds = 0.2;
    static constexpr std::string_view kMarkerQuestion =
        "将冒险模式前几页的关卡全部标记为已通关？\n这会为当前用户写入一个进度标记，且无法撤销。";

    CanvasLayerConsole();

    void appear_canvas_layer_control();
    void _on_texture_button_pressed();
    // Sets every box from its switch.
    void on_config_update();

    // Box 1 to 15.
    CheckBox& check_box(int box) const { return *boxes_[size_t(box - 1)]; }
    QRVButtonBase& close_button() const { return *close_button_; }
    DialogConfirm& marker_confirm() const { return *marker_confirm_; }
    Panel& tooltip() const { return *tooltip_; }
    Label& tooltip_text() const { return *tooltip_text_; }

    void _ready() override;

  protected:
    void _on_escape() override { _on_texture_button_pressed(); }

  private:
    void on_box_toggled(int box, bool on);
    Task mark_early_progress();

    std::array<CheckBox*, kBoxCount> boxes_{};
    QRVButtonBase* close_button_;
    DialogConfirm* marker_confirm_;
    Panel* tooltip_;
    Label* tooltip_text_;
};

}  // namespace lk::game
