#pragma once
// DialogError: a Dialog that tells the player what went wrong: a title, the text (wrapped) and a close
// button "确定". update_text sets the text; the caller then shows the dialog (appear_dialog).
#include "engine/ui/label.h"
#include "game/ui/dialog.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class DialogError : public Dialog {
  public:
    static constexpr std::string_view kTitle = "出错了";
    static constexpr std::string_view kCloseText = "确定";

    explicit DialogError(std::string name = "DialogError", Vector2 panel_size = kPanelSize);

    void update_text(std::string text);
    Label& title() const { return *title_; }
    Label& label() const { return *label_; }
    QRVButtonBase& close_button() const { return *close_button_; }

  private:
    Label* title_;
    Label* label_;
    QRVButtonBase* close_button_;
};

}  // namespace lk::game
