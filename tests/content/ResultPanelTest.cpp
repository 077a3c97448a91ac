// The result panel of a round played through the main scene by the recorded scripts: it shows what is true of
// that round, and the coins it paid rise in sight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneRun.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLabel.h"
#include "game/uikit/TavikPrefabFont.h"

using namespace runner_test;

namespace {

engine::SceneObject& CanvasObject() { return *engine::Engine::Get().FindObject("Canvas"); }

std::string Label(const std::string& path) {
    engine::SceneObject* o = CanvasObject().Find(path);
    auto* label = o ? o->GetComponent<engine::ui::TextLabel>() : nullptr;
    return label ? label->text : "<none>";
}

// The stars the player sees on the card: active and drawn.
int StarsShown() {
    int n = 0;
    for (const auto& item : engine::ui::CollectDrawList(*CanvasObject().GetComponent<engine::ui::Canvas>()))
        n += item.graphic->gameObject().Name() == "Star";
    return n;
}

// Whether `popup` is drawn after every element of the result panel, so nothing of the panel covers it.
bool DrawnOverTheResultPanel(const engine::SceneObject& popup) {
    engine::SceneObject* panel = CanvasObject().FindChild("ResultPanel");
    int lastOfPanel = -1, popupAt = -1, i = 0;
    for (const auto& item : engine::ui::CollectDrawList()) {
        const engine::SceneObject& o = item.graphic->gameObject();
        if (&o == &popup || o.IsChildOf(popup)) popupAt = i;
        if (o.IsChildOf(*panel)) lastOfPanel = i;
        ++i;
    }
    return popupAt > lastOfPanel && lastOfPanel >= 0;
}

bool ResultShown() {
    auto* mc = MainController::Instance.Get();
    return mc && mc->panels[MainController::kResultPanel]->ActiveSelf();
}

TEST(ResultPanel, ShowsOnlyWhatIsTrueOfTheRound) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        auto script = engine::ReadWholeFile(kScriptDir / (win ? kWinScript : kLossScript));
        ASSERT_TRUE(script) << kScriptDir;
        MainSceneRun run(0, 1);
        int coinsBefore = GlobalHelper::GetCoins();
        ASSERT_TRUE(run.PlayScript(*script, 60 * 120, ResultShown)) << "no result panel";
        ASSERT_EQ(MainSceneRun::Won(), win);
        int paid = GlobalHelper::GetCoins() - coinsBefore;

        // The coins the result paid rise over the card, not behind it.
        std::vector<engine::SceneObject*> popups;
        for (auto* label : CanvasObject().GetComponentsInChildren<engine::ui::TextLabel>())
            if (label->text.starts_with('+')) popups.push_back(&label->gameObject());
        if (win) {
            ASSERT_GT(paid, 0) << "a round this long pays for its play time";
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0]->GetComponent<engine::ui::TextLabel>()->text, "+" + std::to_string(paid));
            EXPECT_TRUE(DrawnOverTheResultPanel(*popups[0]));
            EXPECT_TRUE(popups[0]->IsChildOf(*CanvasObject().FindChild("RoundLayer")));  // it belongs to panel 0
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_TRUE(popups.empty());
        }

        for (int i = 0; i < 150; ++i) run.Frame();  // the title and the line have faded in
        EXPECT_EQ(Label("ResultPanel/Card/Title"), win ? "SUCCESS!" : "GAME OVER");
        int toGo = PlayerController::targetScore - MainSceneRun::Score();
        EXPECT_EQ(Label("ResultPanel/Card/Caption"), win ? "Level 1 cleared" : std::to_string(toGo) + " to go");
        if (!win) {
            // the count the round ended on
            EXPECT_EQ(PlayerController::Instance->remainingFontLabel->text, std::to_string(toGo));
        }
        EXPECT_EQ(StarsShown(), win ? 3 : 0);
    }
}

}  // namespace
