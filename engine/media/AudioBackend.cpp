#include "engine/media/AudioBackend.h"

#include "engine/core/Engine.h"
#include "engine/media/NullAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Slot() {
    // Never destroyed: a backend must not be torn down during static destruction while sources may still call it.
    static auto* slot = new std::unique_ptr<AudioBackend>(std::make_unique<NullAudioBackend>());
    static bool hooked = [] {
        // Sources stop their voices when their objects go; anything left (one-shots of a stopped source) goes too.
        Engine::Get().OnReset([] { Slot()->StopAll(); });
        return true;
    }();
    (void)hooked;
    return *slot;
}

}  // namespace

AudioBackend& Audio::Backend() { return *Slot(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    auto& slot = Slot();
    slot->StopAll();
    slot = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace engine
