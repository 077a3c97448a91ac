// MainController: the paged language list.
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
#include "game/uikit/TavikPanelMaker.h"

// Opens the language list as pages of buttons and fills a page when the list asks for it.
// ShowLanguageList() puts the item count, row offset, selected entry and fill callback on the
// list, then starts it with SetUpPanel(); the callback leads to FillLanguagePage() with a page
// number. Both methods read the same language table, so an entry's place in it decides its page,
// its button id and whether it is the selected one.
void MainController::ShowLanguageList() {
    TavikPanelMaker* list = languageList.Get();
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    if (!list || !i18n) return;
    // The rows of an earlier opening go now, so the list never shows two sets at once.
    list->ClearCells();
    const auto& languages = i18n->_languages;
    list->itemCount = static_cast<int>(languages.size());
    // The top row sits one full page height up and each later row one row height lower: at height
    // 160 with 5 rows to a page, the rows stand at 800, 640 and so on down to 160.
    list->firstRowOffset = languageRowHeight * static_cast<float>(std::max(1, list->itemsPerCell));
    auto current = std::find(languages.begin(), languages.end(), i18n->_gameLang);
    if (current != languages.end()) list->selectedItem = static_cast<int>(current - languages.begin());
    if (auto* viewport = list->panelRoot ? list->panelRoot->GetComponent<engine::ui::RectTransform>() : nullptr)
        list->viewHeight = viewport->Size().y;
    list->selectionLock = true;
    list->onFillCell = [this](int page, std::array<engine::SceneObject*, 2> o) { FillLanguagePage(page, o); };
    list->SetUpPanel();
}

void MainController::FillLanguagePage(int page, std::array<engine::SceneObject*, 2> pageObjects) {
    TavikPanelMaker* list = languageList.Get();
    Velmar::I18N* i18n = Velmar::I18N::Instance();
    engine::SceneObject* parent = pageObjects[0];
    if (!list || !i18n || !parent || !languageButtonTemplate.IsSet()) return;
    const auto& languages = i18n->_languages;
    const long long perPage = std::max(1, list->itemsPerCell);
    const long long first = static_cast<long long>(page) * perPage;
    // The smaller of the two sizes is the limit, so an entry past the end of the table is not read
    // and the last page may be part full: with 12 languages and 5 rows to a page, page 2 holds
    // entries 10 and 11.
    const long long count = std::min<long long>(list->itemCount, static_cast<long long>(languages.size()));
    for (long long i = 0; i < perPage && first + i < count; ++i) {
        const int entry = static_cast<int>(first + i);
        engine::SceneObject* row = languageButtonTemplate.Instantiate(parent);
        if (!row) return;
        if (auto* rect = row->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0.0f, list->firstRowOffset - static_cast<float>(i) * languageRowHeight});
        Velmar::GameLanguage language = languages[static_cast<std::size_t>(entry)];
        if (auto* label = row->GetComponentInChildren<engine::ui::TextLabel>(true))
            label->text = engine::text::ToUpperInvariant(i18n->GetTextIn(language, "^language_name"));
        if (auto* numbers = row->GetComponent<BtnManager>())
            numbers->buttonId = AsInt(MainSceneButton::FirstLanguage) + entry;
        // Only the selected entry gets past this line, and only while the lock is on; it is marked
        // as the current language and cannot be pressed.
        if (!list->selectionLock || entry != list->selectedItem) continue;
        if (auto* b = row->GetComponent<engine::ui::Button>()) b->SetEnabled(false);
        if (auto* image = row->GetComponent<engine::ui::Image>()) image->color = currentLanguageColor;
    }
}
