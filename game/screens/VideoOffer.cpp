/*
 * Shows one page of an offer panel and hides the others, then on page 0 matches the video button,
 * its image and the note to whether a rewarded video is ready.
 */
#include "game/screens/VideoOffer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/state/GlobalHelper.h"

// A page number outside the list, such as -1, hides every page but still shows the panel. Null
// entries are skipped.
void ShowVideoOffer(engine::SceneObject* panel, const std::vector<engine::Ref<engine::SceneObject>>& pages, int page) {
    if (!panel) return;
    panel->SetActive(true);
    panel->transform().SetLocalScale(glm::vec3(1.0f));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        engine::SceneObject* p = pages[i].Get();
        if (!p) continue;
        p->SetActive(static_cast<int>(i) == page);
        if (static_cast<int>(i) == page) p->transform().SetLocalScale(glm::vec3(1.0f));
    }
    if (page != 0 || pages.empty() || !pages[0]) return;
    engine::SceneObject* first = pages[0].Get();
    // Asked once, so the button, the image's alpha and the note agree.
    const bool ready = GlobalHelper::IsRewardedVideoReady();
    if (engine::SceneObject* videoButton = first->FindChild("VideoBtn")) {
        if (auto* b = videoButton->GetComponent<engine::ui::Button>()) b->SetEnabled(ready);
        if (engine::SceneObject* icon = videoButton->FindChild("Image"))
            if (auto* image = icon->GetComponent<engine::ui::Image>())
                image->color = {1.0f, 1.0f, 1.0f, ready ? 1.0f : kVideoUnreadyAlpha};
    }
    if (engine::SceneObject* notReady = first->FindChild("NotReady")) notReady->SetActive(!ready);
}
