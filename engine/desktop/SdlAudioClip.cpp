#include "engine/desktop/SdlAudioClip.h"

#include <SDL_mixer.h>

namespace engine::desktop {

SdlAudioClip::~SdlAudioClip() {
    // SDL_mixer stops any channel still playing the chunk before it is freed; the bytes go after it.
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine::desktop
