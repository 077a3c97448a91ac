// The 3D home scene of the main scene: shown with the home menu and hidden under the round, on a layer of its own,
// with the chosen stick on its island, and one set of background stars however often the scene is loaded.
#include "MainSceneFixture.h"
#include "content/scenes/HomeStage.h"
#include "engine/media/Animator.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshRenderer.h"
#include "engine/store/Settings.h"
#include "game/play/BgStarManager.h"
#include "game/play/WaveGen.h"

namespace {

class HomeScene : public MainSceneTest {
protected:
    // Looked up afresh on every call, so the result is still right after another Boot has replaced
    // the scene. Gives null when the root or its stage is missing.
    engine::SceneObject* Stage() {
        auto* root = E().FindObject("HomeScene");
        return root ? root->FindChild("Stage") : nullptr;
    }
};

TEST_F(HomeScene, TheSceneShowsWithTheHomeMenuAndGoesWhenARoundStarts) {
    Boot();
    Frames(2);
    ASSERT_NE(Stage(), nullptr);
    EXPECT_TRUE(Stage()->ActiveInHierarchy());
    auto* camera = Stage()->FindChild("HomeCamera")->GetComponent<engine::Camera>();
    // The home camera's mask holds the home layer alone and the main camera's mask lacks it, so
    // the two views do not draw each other's objects.
    EXPECT_EQ(camera->cullingMask, 1u << content::kHomeLayer);
    EXPECT_EQ(engine::Camera::Main()->cullingMask & (1u << content::kHomeLayer), 0u);
    std::vector<engine::SceneObject*> open = {Stage(), E().FindObject("BgStars")};
    int drawn = 0;
    // Walks both trees with an explicit stack. An object left on another layer would be missed by
    // the home camera, so parents without a renderer are checked too.
    while (!open.empty()) {
        engine::SceneObject* o = open.back();
        open.pop_back();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->layer, content::kHomeLayer) << o->Name();
        drawn += o->GetComponent<engine::MeshRenderer>() ? 1 : 0;
        for (auto* child : o->Children()) open.push_back(child);
    }
    // Keeps the layer check from passing on a nearly empty stage.
    EXPECT_GT(drawn, 100);
    // The sea moves.
    auto* wave = Stage()->FindChild("Sea")->GetComponent<WaveGen>();
    // auto makes a copy here; a reference would follow the moving mesh and compare equal to
    // itself.
    auto before = wave->mesh->Vertices();
    Frames(10);
    EXPECT_NE(wave->mesh->Vertices(), before);
    Pc().StartRound();
    Frames(2);
    EXPECT_FALSE(PanelOn(MainController::kHomePanel));
    EXPECT_FALSE(Stage()->ActiveInHierarchy());
    Mc().ShowPanel(MainController::kHomeKind);
    Frames(1);
    EXPECT_TRUE(Stage()->ActiveInHierarchy());
}

TEST_F(HomeScene, TheChosenStickStandsOnTheIslandAndEasesIntoItsIdle) {
    // Stored before Boot, so the stage is built with stick 7 from the start.
    engine::Settings::SetInt(PlayerController::kStickIdKey, 7);
    Boot();
    auto* stand = Stage()->FindChild("StickStand");
    ASSERT_NE(stand, nullptr);
    ASSERT_EQ(stand->Children().size(), 1u);
    EXPECT_EQ(stand->Children()[0]->Name(), "Stick_7");
    auto* animator = stand->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // During the blend the current state already names the target, Idle, while Hop is the previous
    // one. After 1.5 s the blend is over.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->PreviousState(), "Hop");
    Seconds(1.5f);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(HomeScene, OneSetOfBackgroundStarsOutlivesTheScene) {
    for (int load = 0; load < 3; ++load) {
        Boot();
        Frames(2);
        int stars = 0;
        // Counts by name over the objects of the engine, so a second set brought in by a later
        // load would show up even though Instance points to a single one.
        for (auto* o : E().AllObjects()) stars += o->Name() == "BgStars" ? 1 : 0;
        EXPECT_EQ(stars, 1) << "load " << load;
        ASSERT_TRUE(BgStarManager::Instance);
        EXPECT_EQ(BgStarManager::Instance->gameObject().GetScene(), &E().KeptScene());
    }
}

}  // namespace
