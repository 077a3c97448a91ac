/*
 * Checks which stick the player controller uses, how its figure is placed and how the camera
 * follows it. Cases that depend on stored choices write the settings StickId and StickUnlocked
 * before Boot; GetStickId then settles the id, and SpawnStick builds the figure for it. A StickId
 * of -1 asks for a random draw from the unlocked list, and another value is used as it is. Cases
 * that boot more than once restart and reset the class-wide state in between.
 */
#include <set>

#include "game/play/RoundFixture.h"

using engine::Settings;

namespace {

class StickChoice : public RoundTest {
protected:
    std::vector<int> Draw(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(Pc().GetStickId());
        return ids;
    }
};

TEST_F(StickChoice, ARandomStickVisitsEveryUnlockedStickOncePerPass) {
    Settings::SetInt("StickId", -1);
    Settings::SetString("StickUnlocked", ",0,3,7,");
    Boot();
    // Collects the order of each pass. Three ids have six orders, so eight fair shuffles would all
    // agree about once in 280,000 runs.
    std::set<std::vector<int>> orders;
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<int> ids = Draw(3);
        orders.insert(ids);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 3, 7})) << "pass " << pass;
    }
    EXPECT_GT(orders.size(), 1u);  // the passes are shuffled, not one fixed order
    // The drawn id is not written back; a stored id would end the random choice.
    EXPECT_EQ(Settings::GetInt("StickId", 0), -1);
}

TEST_F(StickChoice, WithOnlyTheFirstStickTheChoiceBecomesStickZero) {
    for (const char* list : {",0,", ",0", "0"}) {
        SCOPED_TRACE(std::string("'") + list + "'");
        Settings::SetInt("StickId", -1);
        Settings::SetString("StickUnlocked", list);
        Boot();
        // A leftover id other than 0, so that the 0 below has to come from the choice itself.
        Pc().stickId = 9;
        EXPECT_EQ(Pc().GetStickId(), 0);
        // With nothing to choose between, the random setting is replaced by 0. The default of -1
        // makes a missing entry fail as well.
        EXPECT_EQ(Settings::GetInt("StickId", -1), 0);
        Restart();
        ResetClassWideState();
    }
}

TEST_F(StickChoice, EntriesThatAreNoStickIdAreSkipped) {
    Settings::SetInt("StickId", -1);
    // Valid entries are 0 and the plain 7, hence two draws a pass. If "+7" counted as a second 7,
    // a pass of two could miss the 0.
    Settings::SetString("StickUnlocked", ",0,x3,,+7,7,");
    engine::log::ScopedLogCapture log;
    Boot();
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<int> ids = Draw(2);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{0, 7}));
    }
    EXPECT_TRUE(log.Contains("entry 'x3' is no stick id"));
}

TEST_F(StickChoice, AChosenStickIsKept) {
    Settings::SetInt("StickId", 3);
    Boot();
    EXPECT_EQ(Draw(3), (std::vector<int>{3, 3, 3}));
    Pc().StartRound();
    EXPECT_EQ(Pc().roundStickId, 3);
}

TEST_F(StickChoice, ARunningRaceKeepsTheStickItAnnounced) {
    Settings::SetInt("StickId", 3);
    Boot();
    Pc().versusMode = 1;
    race.raceState = 5.0f;
    Pc().stickId = 7;
    // Both ids differ from the stored 3, so a round start that read the setting again would show.
    Pc().roundStickId = 7;
    Pc().StartRound();
    EXPECT_EQ(Pc().stickId, 7);
}

TEST_F(StickChoice, TheFigureSitsInItsHolderUnderThePlayerContainer) {
    Settings::SetInt("StickId", 7);
    Boot();
    Pc().GetStickId();
    engine::SceneObject* holder = Pc().SpawnStick();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Parent(), Pc().playerContainer.Get());
    EXPECT_EQ(holder->transform().LocalPosition(), glm::vec3(0, 0, 0.5f));
    EXPECT_EQ(Pc().stick.Get(), holder);
    // The figure hangs two levels below the holder, under a node of its own.
    engine::SceneObject* figure = holder->Child(0)->Child(0);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Name(), "Stick_7");
    // Placed with its local placement reset: no offset, no turn.
    EXPECT_EQ(figure->transform().LocalPosition(), glm::vec3(0.0f));
    // The quaternion's first argument is w, so this is the identity.
    EXPECT_EQ(figure->transform().LocalRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(StickChoice, AStickWithoutTemplateFallsBackToStickZero) {
    Settings::SetInt("StickId", 57);
    Boot();
    Pc().GetStickId();
    engine::log::ScopedLogCapture log;
    engine::SceneObject* holder = Pc().SpawnStick();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Child(0)->Child(0)->Name(), "Stick_0");
    EXPECT_TRUE(log.Contains("missing stick template 3rd/Stick/Stick_57"));
}

// Within the slack the camera stays where it is; beyond it, it is put on the lane's axis (x and y 0): ahead of
// a stick that ran away, or where it stood over one that fell behind.
TEST_F(StickChoice, TheCameraFollowsTheStickWithSlack) {
    // Camera and stick are z positions. The slack ahead is 3: a stick at 5 pulls the camera from 0
    // to 2. A stick 2 behind changes nothing, while one 4 behind puts the camera on the axis with
    // its z kept.
    struct Case {
        float camera, stick;
        glm::vec3 after;
    };
    Boot();
    Pc().StartRound();
    Tap();
    engine::SceneObject* stick = Pc().SpawnStick();
    auto& camera = *Pc().followCamera;
    for (auto c :
         {Case{0, 2, {1, 2, 0}}, {0, 3, {1, 2, 0}}, {0, 5, {0, 0, 2}}, {10, 6, {0, 0, 10}}, {10, 8, {1, 2, 10}}}) {
        // Starts off the axis at x 1 and y 2, so an untouched camera can be told from one put back
        // on the lane.
        camera.transform().SetPosition({1, 2, c.camera});
        stick->transform().SetLocalPosition({0, 0, c.stick});
        Pc().FollowStickCamera(true);
        EXPECT_EQ(camera.transform().Position(), c.after) << c.camera << " " << c.stick;
    }
    // Without following, the camera goes to the origin, although the stick still stands at 8.
    Pc().FollowStickCamera(false);
    EXPECT_EQ(camera.transform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(Mc().gameState, Qarv::RoundPhase::Playing);  // never far enough behind to end the round
}

}  // namespace
