/*
 * Builds the sign with an empty label, which show_name() fills from the user manager once the sign
 * is in the tree and after each user update.
 */
#include "game/start_menu/wood_sign.h"

#include "game/core/global.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

WoodSign::WoodSign() : TextureRect("wood_sign") {
    set_texture("res://assets/image/start_menu/wood_sign.svg");
    label_ = MenuLook::title(this, "Label", "", {{18, 40}, {254, 64}}, 20);
    label_->set_autowrap(true);
}

void WoodSign::_ready() {
    const Global* global = Global::singleton();
    if (UserManager* users = global ? global->user_manager() : nullptr)
        users->signal_users_update.connect(this, [this] { show_name(); });
    show_name();
}

void WoodSign::show_name() {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    // Without a Global or a user manager the name is empty, just as with no profile, so these
    // cases share the kNoProfile text.
    const std::string name = users ? users->curr_user_name() : std::string();
    label_->set_text(name.empty() ? std::string(kNoProfile) : std::string(kGreeting) + "\n" + name);
}

}  // namespace lk::game
