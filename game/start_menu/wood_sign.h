#pragma once
// wood_sign: the start menu's wooden sign with the current profile's name, shown when it enters the
// tree and again at every signal_users_update of UserManager.
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

namespace lk::game {

class WoodSign : public TextureRect {
  public:
    // The greeting before the name; with no profile the sign shows kNoProfile.
    static constexpr std::string_view kGreeting = "欢迎回来，";
    static constexpr std::string_view kNoProfile = "还没有玩家";

    WoodSign();

    Label* label() const { return label_; }

    void _ready() override;

  private:
    void show_name();

    Label* label_;
};

}  // namespace lk::game
