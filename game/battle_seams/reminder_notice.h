#pragma once
// ReminderNotice: the short notice a lawn item puts on the current screen (the present's "what you
// won"), made from the scene SceneRegistry::REMINDER_INFORMATION. ReminderInformation implements it; the
// present calls it.
#include <string>
#include <vector>

namespace lk::game {

class ReminderNotice {
  public:
    // Shows each text in turn for `seconds`, then frees the notice.
    virtual void _init_info(std::vector<std::string> texts, double seconds) = 0;

  protected:
    ~ReminderNotice() = default;
};

}  // namespace lk::game
