#pragma once
// MixerLibrary: SDL2_mixer, loaded when the sound device first opens rather than linked into the
// program. The mixer brings some two dozen codec and synthesiser libraries of its own; a headless run
// never opens a device, so it should not pay for mapping them at every start.
//
// A library is opened by name and every function the mixer backend calls is resolved at once, so a
// missing library or symbol shows as one clear error before any sound plays. The header is kept for
// the mixer's types only; its functions are reached through the table here.
#include <SDL2/SDL_mixer.h>

#include <string>

#include "engine/core/result.h"

namespace lk {

class MixerLibrary {
  public:
    static constexpr const char* kSystemName = "libSDL2_mixer-2.0.so.0";

    // The functions the backend calls, under the mixer's names without their prefix.
    struct Functions {
        decltype(&::Mix_Init) init = nullptr;
        decltype(&::Mix_Quit) quit = nullptr;
        decltype(&::Mix_OpenAudio) open_audio = nullptr;
        decltype(&::Mix_QuerySpec) query_spec = nullptr;
        decltype(&::Mix_AllocateChannels) allocate_channels = nullptr;
        decltype(&::Mix_HookMusic) hook_music = nullptr;
        decltype(&::Mix_CloseAudio) close_audio = nullptr;
        decltype(&::Mix_LoadWAV_RW) load_wav_rw = nullptr;
        decltype(&::Mix_FreeChunk) free_chunk = nullptr;
        decltype(&::Mix_Linked_Version) linked_version = nullptr;
    };

    // Opens the library `name` (a file name the loader searches for, or a path) and resolves every
    // function. The error names the library, and the function when one is missing.
    static Result<MixerLibrary> open(const std::string& name);
    // The system's mixer, opened on the first call and kept for the rest of the process (its decoders
    // keep their state in it); a failure is kept too, so the loader is asked once.
    static const Result<MixerLibrary>& system();

    MixerLibrary(MixerLibrary&& other) noexcept;
    MixerLibrary& operator=(MixerLibrary&&) = delete;
    MixerLibrary(const MixerLibrary&) = delete;
    ~MixerLibrary();

    const Functions& fn() const { return fn_; }

  private:
    explicit MixerLibrary(void* handle) : handle_(handle) {}

    void* handle_;
    Functions fn_;
};

}  // namespace lk
