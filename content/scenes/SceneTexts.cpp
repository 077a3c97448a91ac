/*
 * Labels that no longer resolve are skipped; without an I18N instance the raw key is shown.
 */
#include "content/scenes/SceneTexts.h"

#include "game/uikit/I18N.h"

namespace content {

void SceneTexts::Start() {
    auto* i18n = Velmar::I18N::Instance();
    for (auto& [label, key] : labels)
        if (auto* l = label.Get()) l->text = i18n ? i18n->GetText(key) : key;
}

}  // namespace content
