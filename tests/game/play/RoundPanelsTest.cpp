/*
 * Exercises an installable set of panel callbacks in two situations. With nothing installed,
 * Current() still returns an object, one that answers queries with fixed defaults and logs the
 * requests made to it. With a counting object installed, requests reach that object until its
 * owner is destroyed or Set is called again. The installed pointer is shared by the whole program,
 * so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/play/RoundPanels.h"
#include "support/EngineFixture.h"

namespace {

// Panels that only hold a round state and count what they were asked.
class CountingPanels final : public Qarv::RoundPanels {
public:
    Qarv::RoundState state;
    int requests = 0;

    Qarv::RoundState* Round() override { return &state; }
    void ShowPanel(int) override { ++requests; }
    void SetPanelState(int) override { ++requests; }
    void HidePanels(int) override { ++requests; }
    void HidePanels() override { ++requests; }
    void ApplyPanelLayout(int) override { ++requests; }
    engine::SceneObject* Panel(int) const override { return nullptr; }
    void AddCoins(int) override { ++requests; }
    void TweenThemeColor(int, float) override { ++requests; }
    bool ContinueGuard() const override { return false; }
    int ContinueThreshold() const override { return 4; }
};

class RoundPanelsSeam : public EngineTest {
protected:
    void TearDown() override {
        // What a test installed was a local of its body and is already gone here, so the pointer
        // is cleared before the base teardown runs.
        Qarv::RoundPanels::Set(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(RoundPanelsSeam, WithoutPanelsThereIsNoRoundAndEveryRequestIsReported) {
    Qarv::RoundPanels::Set(nullptr);
    Qarv::RoundPanels& absent = Qarv::RoundPanels::Current();
    EXPECT_FALSE(Qarv::RoundPanels::Installed());
    EXPECT_EQ(absent.Round(), nullptr);
    EXPECT_EQ(absent.Panel(Qarv::RoundPanels::kModeHelpPanel), nullptr);
    EXPECT_TRUE(absent.ContinueGuard());
    EXPECT_EQ(absent.ContinueThreshold(), -1);
    // Capture starts after the queries above, so the count of 3 below comes from the three
    // requests alone.
    engine::log::ScopedLogCapture log;
    absent.ShowPanel(Qarv::RoundPanels::kResultKind);
    absent.HidePanels();
    absent.AddCoins(-5);
    EXPECT_EQ(log.Count("in-level panels not available"), 3);
    EXPECT_TRUE(log.Contains("coins -5"));
}

TEST_F(RoundPanelsSeam, InstalledPanelsServeUntilTheirOwnerIsDestroyed) {
    CountingPanels panels;
    auto& owner = engine::CreateObject("Panels");
    Qarv::RoundPanels::Set(&panels, &owner);
    ASSERT_TRUE(Qarv::RoundPanels::Installed());
    EXPECT_EQ(Qarv::RoundPanels::Current().Round(), &panels.state);
    Qarv::RoundPanels::Current().SetPanelState(Qarv::RoundPanels::kHudPanel);
    EXPECT_EQ(panels.requests, 1);

    // The counting object itself is still alive on the stack, so what ends the installation here
    // is the owner's destruction.
    engine::Destroy(&owner);
    Frames(1);
    EXPECT_FALSE(Qarv::RoundPanels::Installed());
    EXPECT_EQ(Qarv::RoundPanels::Current().Round(), nullptr);
    EXPECT_TRUE(Qarv::RoundPanels::Current().ContinueGuard());
}

TEST_F(RoundPanelsSeam, PanelsWithoutAnOwnerServeUntilTheNextSet) {
    CountingPanels panels;
    Qarv::RoundPanels::Set(&panels);
    Frames(2);
    EXPECT_EQ(&Qarv::RoundPanels::Current(), &panels);
    Qarv::RoundPanels::Set(nullptr);
    EXPECT_NE(&Qarv::RoundPanels::Current(), &panels);
}

}  // namespace
