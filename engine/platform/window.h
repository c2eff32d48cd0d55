#pragma once
// Window: the game's resizable window (1200 x 900 at first) with the window renderer, and the event
// pump. Pointer, key and text events go to the tree (SceneTree::push_input, whose GUI comes first);
// F11 toggles full screen, as do the window's own controls; closing the window asks the tree to quit;
// losing the focus lets go of every key and button. Full screen and the cursor follow DisplayState.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/display_state.h"
#include "engine/platform/event_translator.h"
#include "engine/render/canvas.h"
#include "engine/render/sdl_renderer.h"

namespace lk {

class SceneTree;

class Window {
  public:
    static constexpr int kDefaultWidth = 1200;
    static constexpr int kDefaultHeight = 900;

    // Null, reported, when no window opens (no display).
    static std::unique_ptr<Window> open(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void pump_events(SceneTree& tree);
    // Draws the tree and shows it.
    void draw(const SceneTree& tree);

    bool fullscreen() const { return applied_fullscreen_; }
    // The system's window, for what acts on it from outside the game (the window manager's part in tests).
    SDL_Window* sdl_window() const { return window_; }
    // Whether showing a frame waits for the display (else the caller should pace the frames).
    bool vsync() const;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer);

    // Makes the window match DisplayState, and DisplayState follow what the window's own controls did.
    void sync_display();
    void handle_window_event(const SDL_WindowEvent& event, SceneTree& tree);

    SDL_Window* window_;
    SDL_Renderer* sdl_renderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    Canvas canvas_;
    EventTranslator translator_;
    std::vector<std::unique_ptr<InputEvent>> pending_;
    bool applied_fullscreen_ = false;
    DisplayState::CursorMode applied_cursor_ = DisplayState::CursorMode::Visible;
};

}  // namespace lk
