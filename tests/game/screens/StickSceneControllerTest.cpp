// The character screen's price and the action-button state of a stick, without its scene.
#include "game/play/RoundFixture.h"
#include "game/screens/StickSceneController.h"

namespace {

class StickScreen : public RoundTest {};

TEST_F(StickScreen, PricesClimbFromTwentyAndStopAtAHundred) {
    struct Case {
        int id;
        int price;
    };
    for (auto [id, price] : {Case{0, 20}, {1, 39}, {2, 58}, {3, 77}, {4, 94}, {5, 100}, {6, 100}, {29, 100}})
        EXPECT_EQ(StickSceneController::StickPrice(id), price) << "stick " << id;
}

TEST_F(StickScreen, TheStateOfAStickFollowsTheOwnedListAndTheChoice) {
    // The round's fixture has the figures of sticks 0, 3 and 7.
    auto& screen = engine::CreateObject("StickSceneController").AddComponent<StickSceneController>();
    struct Case {
        const char* owned;
        int selected;
        int stick;
        int state;
    };
    const Case cases[] = {
        {",0,", 0, 0, StickSceneController::kSelectedState},  // a fresh install
        {",0,", 0, 3, StickSceneController::kBuyState},       // not owned
        {",0,3,", 0, 3, StickSceneController::kSelectState},
        {",0,", 0, -1, StickSceneController::kSelectState},  // the random entry
        {",0,", -1, -1, StickSceneController::kSelectedState},
        {",0,", 0, 1, StickSceneController::kNoAction},  // no figure: neither sold nor selected
        {",0,1,", 0, 1, StickSceneController::kNoAction},
    };
    for (const Case& c : cases) {
        screen.unlockedSticks = c.owned;
        screen.selectedStick = c.selected;
        EXPECT_EQ(screen.StateOf(c.stick), c.state) << c.owned << " selected " << c.selected << " stick " << c.stick;
    }
}

}  // namespace
