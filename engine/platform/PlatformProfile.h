#pragma once
// Which platform the game behaves as. It is a run-time setting so every platform branch of the game can be
// reached in tests; the desktop build runs as Desktop, whatever machine it runs on.
namespace engine::platform {

enum class Platform {
    Desktop,   // any other platform: no games service, the local advert stand-in
    PhoneA,    // the Android side
    PhoneB,    // the Apple side, on a phone
    DesktopB,  // the Apple side, on a desktop
    Editor,    // running inside the development tools: adverts pay at once
};

struct PlatformProfile {
    static Platform Current();
    static void Set(Platform platform);
};

}  // namespace engine::platform
