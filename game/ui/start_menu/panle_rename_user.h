#pragma once
// PanleRenameUser: the profile panel's rename panel; OK renames the profile selected in its parent
// profile panel (User) to the typed name through UserManager, which answers with its messages.
#include "game/ui/start_menu/user_name_panel.h"

namespace lk::game {

class PanleRenameUser : public UserNamePanel {
  public:
    PanleRenameUser();

  protected:
    std::string submit(const std::string& text) override;
};

}  // namespace lk::game
