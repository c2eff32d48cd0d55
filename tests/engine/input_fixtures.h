#pragma once
// Shared by the input tests: a log reader and short event makers.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input_event.h"

namespace lk::test {

// Collects error lines while alive.
class ErrorLog {
  public:
    ErrorLog()
        : previous_(set_log_sink([this](LogLevel level, std::string_view text) {
              if (level == LogLevel::Error) {
                  lines_.emplace_back(text);
              }
          })) {}
    ~ErrorLog() { set_log_sink(std::move(previous_)); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view part) const {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

  private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

inline InputEventKey key(SDL_Keycode keycode, SDL_Scancode physical, bool pressed, KeyModifiers mods = {},
                         bool echo = false) {
    InputEventKey e(keycode, physical, pressed, mods);
    e.echo = echo;
    return e;
}

inline InputEventMouseButton wheel(MouseButton button, double factor = 1.0) {
    InputEventMouseButton e(button, true);
    e.factor = factor;
    return e;
}

constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};

}  // namespace lk::test
