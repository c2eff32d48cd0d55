#include "engine/platform/sdl_context.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/core/log.h"

namespace lk {

SdlContext::SdlContext(bool video) : video_(video) {
    if (video && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        print_error(std::string("cannot start the video system: ") + SDL_GetError());
        ok_ = false;
        video_ = false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        print_warning(std::string("PNG pictures are unavailable: ") + IMG_GetError());
    if (!TTF_WasInit() && TTF_Init() != 0) {
        print_error(std::string("cannot start the font library: ") + TTF_GetError());
        ok_ = false;
    }
}

SdlContext::~SdlContext() {
    // The font library stays up: fonts opened on the way close with the program, and need it then.
    IMG_Quit();
    if (video_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    SDL_Quit();
}

}  // namespace lk
