#pragma once
// MainGameMenuAppearButton: the battle's menu button (top right). Besides the button base it plays
// "gravebutton" on every press-down; it keeps working while the
// game is paused, so a lost battle can still be left through the menu. The interface connects its
// press to the menu.
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class MainGameMenuAppearButton : public QRVButtonBase {
  public:
    static constexpr std::string_view kText = "菜单";

    MainGameMenuAppearButton();

  protected:
    void _on_button_down() override;
};

}  // namespace lk::game
