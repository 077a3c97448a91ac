#pragma once
// The loading screen: a canvas over everything with the LoadSceneManager, its loading panel (title, fill bar,
// percentage) and the backdrop it hides after the first load. The scene that starts the game instantiates it; the
// instance is kept across scene loads.
#include <string>

namespace content {

inline constexpr const char* kLoadScreenTemplate = "Qarv/Prefabs/LoadScreen";

// The values set on the loading screen.
struct LoadScreenValues {
    static constexpr float minLoadMs = 800.0f;          // every load but the first
    static constexpr float firstLoadExtraMs = 1000.0f;  // the first load, after the scene has loaded
    static constexpr int sortOrder = 100;               // over every scene's canvas
};

// Registers kLoadScreenTemplate.
void RegisterLoadScreen();

}  // namespace content
