#pragma once
// The game's translation file, a tab-separated text in content/assets, registered as the text resource that
// every scene's I18N component names.
#include <filesystem>

#include "engine/core/SceneObject.h"

namespace content {

inline constexpr const char* kTranslationsResource = "Localization/translations";

// Where the file is read from: the asset folder of the source tree the program was built from.
std::filesystem::path TranslationsFile();

// Registers kTranslationsResource; the file is read each time an I18N component asks for it.
void RegisterTranslations();

// Adds the scene's I18N component to `object`, reading the game's translation file.
void AddTranslations(engine::SceneObject& object);

}  // namespace content
