#pragma once
// PanelCreateNewUser: the profile panel's create panel; OK adds a profile of the typed name through
// UserManager (which trims it and refuses empty, taken and unusable names with its messages).
#include "game/ui/start_menu/user_name_panel.h"

namespace lk::game {

class PanelCreateNewUser : public UserNamePanel {
  public:
    PanelCreateNewUser();

  protected:
    std::string submit(const std::string& text) override;
};

}  // namespace lk::game
