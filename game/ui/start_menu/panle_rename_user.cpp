/*
 * Renames the profile selected in the parent User panel, returning UserManager's message or its
 * own.
 */
#include "game/ui/start_menu/panle_rename_user.h"

#include "game/core/global.h"
#include "game/ui/start_menu/user.h"

namespace lk::game {

PanleRenameUser::PanleRenameUser() : UserNamePanel("PanleRenameUser", "重命名玩家") {}

std::string PanleRenameUser::submit(const std::string& text) {
    const Global* global = Global::singleton();
    UserManager* users = global ? global->user_manager() : nullptr;
    // The cast gives null under any other parent, which then counts as no selection, like a
    // missing user manager.
    const auto* panel = dynamic_cast<const User*>(parent());
    const OneUserButton* selected = panel ? panel->curr_user_button() : nullptr;
    if (!users || !selected)
        return "原用户不存在";
    return users->rename_user(selected->user_name_on_curr_button(), text);
}

}  // namespace lk::game
