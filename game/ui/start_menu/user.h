#pragma once
// User: the start menu's profile panel, a dimmed cover over the whole screen with the panel ("Frame")
// in its middle, modal while it is shown, so nothing behind it hears a click or a key. A scrolling list holds
// one OneUserButton per profile, in the list's order, and last the create button; the current profile's
// button starts selected. Rename, OK, Delete and Cancel act on the selection (without one they show
// "DialogChooseNull"):
//   OK      saves the current progress, makes the selection current, loads its progress and settings
//           and hides the panel;
//   Delete  asks through "DialogConfirmDel" and then deletes the profile through UserManager, showing
//           its refusal in "DialogError";
//   Cancel  hides the panel, or shows "DialogCreateUser" while no profile is current.
// All bookkeeping is UserManager's; the list rebuilds at every signal_users_update. While there is no
// profile at all the panel shows itself with its create panel, and while none is current it shows
// itself too (progress played without a profile could not be kept). Up and Down move the selection and Enter
// presses OK while the panel has the keyboard.
#include <vector>

#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/v_box_container.h"
#include "game/ui/dialog_confirm.h"
#include "game/ui/dialog_error.h"
#include "game/ui/start_menu/one_user_button.h"
#include "game/ui/start_menu/panel_create_new_user.h"
#include "game/ui/start_menu/panle_rename_user.h"

namespace lk::game {

class User : public Control {
  public:
    // The confirmation of a deletion: kDeleteAsk + name + kDeleteAskEnd.
    static constexpr std::string_view kDeleteAsk = "确定要删除用户 \"";
    static constexpr std::string_view kDeleteAskEnd = "\" 吗？\n该操作无法撤销！";

    User();

    const std::vector<OneUserButton*>& all_user_button() const { return all_user_button_; }
    OneUserButton* curr_user_button() const { return curr_user_button_.get(); }

    void update_curr_user_button();
    void select(OneUserButton* button);

    void _on_create_pressed();
    void _on_rename_pressed();
    void _on_ok_pressed();
    void _on_delete_pressed();
    void _on_cancel_pressed();

    ScrollContainer* scroll() const { return scroll_; }
    PanelCreateNewUser* panel_create_new_user() const { return create_panel_; }
    PanleRenameUser* panle_rename_user() const { return rename_panel_; }

    DialogError* dialog_choose_null() const { return dialog_choose_null_; }
    DialogError* dialog_create_user() const { return dialog_create_user_; }
    DialogError* dialog_error() const { return dialog_error_; }
    DialogConfirm* dialog_confirm_del() const { return dialog_confirm_del_; }

    void _ready() override;
    void _gui_input(InputEvent& event) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    // Shows "DialogChooseNull" and answers true when nothing is selected.
    bool refuse_without_selection();
    void _on_delete_confirmed();

    ScrollContainer* scroll_;
    VBoxContainer* list_;
    Button* create_button_;
    PanelCreateNewUser* create_panel_;
    PanleRenameUser* rename_panel_;
    DialogError* dialog_choose_null_;
    DialogError* dialog_create_user_;
    DialogError* dialog_error_;
    DialogConfirm* dialog_confirm_del_;
    std::vector<OneUserButton*> all_user_button_;
    WeakRef<OneUserButton> curr_user_button_;
};

}  // namespace lk::game
