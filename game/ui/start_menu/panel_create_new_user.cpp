/*
 * Hands the typed name to UserManager and returns its message, or one of its own when no user
 * manager can be reached.
 */
#include "game/ui/start_menu/panel_create_new_user.h"

#include "game/core/global.h"

namespace lk::game {

PanelCreateNewUser::PanelCreateNewUser() : UserNamePanel("PanelCreateNewUser", "新建玩家") {}

std::string PanelCreateNewUser::submit(const std::string& text) {
    const Global* global = Global::singleton();
    UserManager* users = global ? global->user_manager() : nullptr;
    return users ? users->add_user(text) : std::string("没有玩家存档服务");
}

}  // namespace lk::game
