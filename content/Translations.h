#pragma once
// The game's translation file, a tab-separated text shipped in the asset folder (content/assets in the source
// tree), registered as the text resource that every scene's I18N component names.
#include <filesystem>

#include "engine/core/SceneObject.h"

namespace content {

inline constexpr const char* kTranslationsResource = "Localization/translations";

// Where the file is read from: translations.tsv in the asset folder set at start-up (engine::AssetFolder).
std::filesystem::path TranslationsFile();

// Registers kTranslationsResource; the file is read each time an I18N component asks for it.
void RegisterTranslations();

// Adds the scene's I18N component to `object`, reading the game's translation file.
void AddTranslations(engine::SceneObject& object);

}  // namespace content
