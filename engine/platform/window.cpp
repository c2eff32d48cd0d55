/*
 * Opens the SDL window and its renderer, feeds their events to the scene tree and draws the tree
 * through the canvas. pump_events() gives the translator the present sizes, empties SDL's queue
 * and then calls sync_display(), which settles the window against DisplayState. The applied_
 * members hold what the window was last known to have, so a change can be traced to the window or
 * to the game.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/gui.h"

namespace lk {

namespace {

constexpr Color kLetterboxBars{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Each failure destroys what was made before it. On success the Window owns both SDL objects.
std::unique_ptr<Window> Window::open(const std::string& title) {
    SDL_Window* w =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth,
                         kDefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        print_error(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        print_warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        // Without flags SDL may pick any driver, with or without vsync, which is why vsync() asks
        // the renderer itself.
        r = SDL_CreateRenderer(w, -1, 0);
    }
    if (!r) {
        print_error(std::string("cannot draw into the window: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, kCanvasWidth / 2, kCanvasHeight / 2);
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Window>(new Window(w, r));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), sdl_renderer_(renderer), renderer_(std::make_unique<SdlRenderer>(renderer)) {
    // The game may have changed DisplayState before the window existed.
    sync_display();
}

// Members are destroyed after this body, so without the explicit reset renderer_ would outlive the
// SDL renderer it uses.
Window::~Window() {
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(sdl_renderer_);
    SDL_DestroyWindow(window_);
}

bool Window::vsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(sdl_renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// The window's own change is read first and so wins over a request still waiting in DisplayState.
// If the window manager has made it full screen, both values become true and the second test finds
// nothing to undo.
void Window::sync_display() {
    DisplayState& display = DisplayState::singleton();
    const bool is_full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (is_full != applied_fullscreen_) {
        // The window's own controls changed it: the state follows.
        applied_fullscreen_ = is_full;
        display.set_fullscreen(is_full);
    }
    if (display.fullscreen() != applied_fullscreen_) {
        if (SDL_SetWindowFullscreen(window_, display.fullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
            applied_fullscreen_ = display.fullscreen();
        else
            print_warning(std::string("cannot change to full screen: ") + SDL_GetError());
    }
    if (display.cursor_mode() != applied_cursor_) {
        applied_cursor_ = display.cursor_mode();
        SDL_ShowCursor(display.cursor_visible() ? SDL_ENABLE : SDL_DISABLE);
        // Any mode but Confined lets go of the grab.
        SDL_SetWindowGrab(window_,
                          applied_cursor_ == DisplayState::CursorMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
}

void Window::handle_window_event(const SDL_WindowEvent& event, SceneTree& tree) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            tree.quit(0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases may go to another window, so held state is cleared here. The translator
            // keeps a button mask of its own, apart from Input's.
            Input::singleton().release_all();
            translator_.release_buttons();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (Gui* gui = Gui::of(tree))
                gui->pointer_left();
            break;
        default:
            break;
    }
}

void Window::pump_events(SceneTree& tree) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_renderer_, &ow, &oh);
    translator_.set_view(ww, wh, ow, oh);

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            tree.quit(0);
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            handle_window_event(event.window, tree);
            continue;
        }
        // The press does not reach the tree, though the release does. Repeats are swallowed
        // without toggling, or holding the key would flip the mode back and forth.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
            if (!event.key.repeat)
                DisplayState::singleton().toggle_fullscreen();
            continue;
        }
        // pending_ owns the events while the tree handles them by reference; it is a member so
        // that its storage is reused.
        pending_.clear();
        translator_.translate(event, pending_);
        for (auto& e : pending_)
            tree.push_input(*e);
    }
    // Runs after the queue is empty, so F11 and changes made by input handlers take effect in this
    // same call.
    sync_display();
}

void Window::draw(const SceneTree& tree) {
    canvas_.draw(tree, *renderer_, kLetterboxBars);
}

}  // namespace lk
