/*
 * Registers the translation file as a text resource and gives a scene the component that names it.
 * The path is worked out inside the callback, so the asset folder may be set after registration.
 */
#include "content/Translations.h"

#include "engine/core/Log.h"
#include "engine/store/AssetFolder.h"
#include "engine/store/FileRead.h"
#include "game/uikit/I18N.h"
#include "game/uikit/TextResources.h"

namespace content {

std::filesystem::path TranslationsFile() { return engine::AssetFolder::Path() / "translations.tsv"; }

void RegisterTranslations() {
    Velmar::TextResources::Register(kTranslationsResource, []() -> std::optional<std::string> {
        // Without this check the path would shrink to a bare "translations.tsv", looked up in the
        // working directory. Both failures are logged and give an empty optional.
        if (engine::AssetFolder::Path().empty()) {
            engine::log::Error("no asset folder is set: the translation file cannot be read");
            return std::nullopt;
        }
        std::filesystem::path file = TranslationsFile();
        engine::ReadError error;
        auto text = engine::ReadWholeFile(file, engine::kDefaultReadLimit, &error);
        if (!text) engine::log::Error("could not read the translation file {}: {}", file.string(), error.message);
        return text;
    });
}

void AddTranslations(engine::SceneObject& object) {
    auto& i18n = object.AddComponent<Velmar::I18N>();
    i18n._languageFile = kTranslationsResource;
}

}  // namespace content
