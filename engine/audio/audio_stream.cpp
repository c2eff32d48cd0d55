/*
 * Hands the decoded sound back to the audio server upon destruction.
 */
#include "engine/audio/audio_stream.h"

#include "engine/audio/audio_server.h"

namespace lk {

AudioStream::~AudioStream() {
    AudioServer::singleton().release_sound(*this);
}

}  // namespace lk
