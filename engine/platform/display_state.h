#pragma once
// DisplayState: what the game asks of the display, kept whether or not there is a window: full screen
// and the mouse cursor's mode. The window applies changes at its next frame; headless runs keep the
// state only, so game code and tests never need a window to ask.
namespace lk {

class DisplayState {
  public:
    enum class CursorMode {
        Visible,
        Hidden,    // over the window; it still moves and clicks
        Confined,  // visible, kept inside the window
    };

    static DisplayState& singleton();

    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
    void toggle_fullscreen() { fullscreen_ = !fullscreen_; }
    CursorMode cursor_mode() const { return cursor_mode_; }
    void set_cursor_mode(CursorMode mode) { cursor_mode_ = mode; }
    bool cursor_visible() const { return cursor_mode_ != CursorMode::Hidden; }
    void set_cursor_visible(bool visible) {
        cursor_mode_ = visible ? CursorMode::Visible : CursorMode::Hidden;
    }

  private:
    bool fullscreen_ = false;
    CursorMode cursor_mode_ = CursorMode::Visible;
};

}  // namespace lk
