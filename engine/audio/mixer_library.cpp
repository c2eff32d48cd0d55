/*
 * Loads the sound mixer at run time and looks up its functions by name. The result is either a
 * library with a full function table or an error naming what is missing. The handle has one owner
 * at a time, passed on by moving.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

#include <type_traits>
#include <utility>

namespace lk {

Result<MixerLibrary> MixerLibrary::open(const std::string& name) {
    // Clears any older error, so the reason read below belongs to this dlopen.
    dlerror();
    // Never unmapped, even when closed: a device may open again, and the leak report at exit must still
    // name the mixer's frames.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* reason = dlerror();
        return Error{"cannot load the sound mixer " + name + ": " + (reason ? reason : "not found")};
    }
    // Owns the handle from here on, so the early return below closes it.
    MixerLibrary library(handle);
    const char* missing = nullptr;
    auto resolve = [&](auto& slot, const char* symbol) {
        // Skips the rest after the first failure, so the error names the first missing function.
        if (missing)
            return;
        void* found = dlsym(handle, symbol);
        if (!found) {
            missing = symbol;
            return;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(found);
    };
    Functions& fn = library.fn_;
    resolve(fn.init, "Mix_Init");
    resolve(fn.quit, "Mix_Quit");
    resolve(fn.open_audio, "Mix_OpenAudio");
    resolve(fn.query_spec, "Mix_QuerySpec");
    resolve(fn.allocate_channels, "Mix_AllocateChannels");
    resolve(fn.hook_music, "Mix_HookMusic");
    resolve(fn.close_audio, "Mix_CloseAudio");
    resolve(fn.load_wav_rw, "Mix_LoadWAV_RW");
    resolve(fn.free_chunk, "Mix_FreeChunk");
    resolve(fn.linked_version, "Mix_Linked_Version");
    if (missing)
        return Error{"the sound mixer " + name + " has no function " + missing};
    return library;
}

// The first call decides: a failure is kept like a success and not tried again.
const Result<MixerLibrary>& MixerLibrary::system() {
    static const Result<MixerLibrary> library = open(kSystemName);
    return library;
}

// The source is left with a null handle, so one dlclose answers the one dlopen.
MixerLibrary::MixerLibrary(MixerLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), fn_(other.fn_) {}

MixerLibrary::~MixerLibrary() {
    if (handle_)
        dlclose(handle_);
}

}  // namespace lk
