#pragma once
// FlagProgressBarFlag: one flag on the wave progress bar, a pole with its cloth "Flag" that sits at
// y = 0 while lowered and at y = -10 once its flag wave has come.
#include "engine/ui/texture_rect.h"

namespace lk::game {

class FlagProgressBarFlag : public Control {
  public:
    static constexpr double kRaisedY = -10.0;

    FlagProgressBarFlag();

    void set_raised(bool raised);
    bool raised() const { return raised_; }
    TextureRect& flag() const { return *flag_; }

  private:
    TextureRect* flag_;
    bool raised_ = false;
};

}  // namespace lk::game
