#pragma once
// OneUserButton: one profile in the profile panel's list: a push button with the profile's name. The
// selected button shows the look "on_choose_one_user_button", the others their ordinary look.
#include <string>

#include "engine/ui/button.h"

namespace lk::game {

class OneUserButton : public Button {
  public:
    static constexpr double kHeight = 40.0;

    OneUserButton();

    const std::string& user_name_on_curr_button() const { return user_name_on_curr_button_; }
    void set_button_user_name(std::string name);
    void on_user_be_choosed();
    void on_user_cancel_choosed();
    bool is_choosed() const { return choosed_; }

  private:
    std::string user_name_on_curr_button_;
    bool choosed_ = false;
};

}  // namespace lk::game
