// MainController: the rows of the language list.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/MainController.h"
#include "game/uikit/I18N.h"

void MainController::FillLanguageRows() {
    engine::SceneObject* parent = languageRows.Get();
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    if (!parent || !i18n || !languageButtonTemplate.IsSet()) return;
    // The rows of an earlier opening go now, so the list never shows two sets at once.
    for (engine::SceneObject* old : parent->Children()) {
        old->SetActive(false);
        engine::Destroy(old);
    }
    const auto& languages = i18n->_languages;
    auto current = std::find(languages.begin(), languages.end(), i18n->_gameLang);
    int selected = current == languages.end() ? -1 : static_cast<int>(current - languages.begin());
    int count = static_cast<int>(languages.size());
    float firstRow = static_cast<float>(count - 1) * 0.5f * languageRowHeight;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* row = languageButtonTemplate.Instantiate(parent);
        if (!row) return;
        if (auto* rect = row->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0.0f, firstRow - static_cast<float>(i) * languageRowHeight});
        Velmar::GameLanguage language = languages[static_cast<std::size_t>(i)];
        if (auto* label = row->GetComponentInChildren<engine::ui::TextLabel>(true))
            label->text = engine::text::ToUpperInvariant(i18n->GetTextIn(language, "^language_name"));
        if (auto* numbers = row->GetComponent<BtnManager>())
            numbers->buttonId = AsInt(MainSceneButton::FirstLanguage) + i;
        if (i != selected) continue;
        if (auto* b = row->GetComponent<engine::ui::Button>()) b->SetEnabled(false);
        if (auto* image = row->GetComponent<engine::ui::Image>()) image->color = currentLanguageColor;
    }
}
