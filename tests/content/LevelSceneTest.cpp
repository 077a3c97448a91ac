// The world and level choice with its real content: which worlds are listed, locked and reached levels, a level
// chosen by its cell or by a typed number starting "MainScene" there, an arcade world starting at once, the slide
// between the two lists, and the coin total with its video offer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/MainSceneFixture.h"
#include "content/scenes/LevelScene.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/screens/BtnManager.h"
#include "game/screens/ButtonIds.h"
#include "game/screens/LevelChoice.h"
#include "game/screens/LevelSceneController.h"
#include "game/uikit/TavikPanelMaker.h"

namespace {

// Opens the world and level choice and gives the tests short ways to its parts. Pager 0 is the
// world list and pager 1 the level list. Tests write settings and records before Visit, since the
// lists are built from them when the scene loads.
class LevelScene : public MainSceneTest {
protected:
    void Visit() {
        // Loads the scene anew, so references to cells or pagers from an earlier visit must not be
        // used afterwards. A failed assert leaves this helper but not the calling test.
        ASSERT_TRUE(E().LoadSceneNow(content::kLevelScene));
        Frames(3);  // the first pages are built and filled
    }
    LevelSceneController& Screen() { return *LevelSceneController::Instance; }
    TavikPanelMaker& Pager(int i) { return *Screen().pagers[static_cast<std::size_t>(i)]; }
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* o = E().FindObject("Canvas")->Find(path);
        // A value-returning function cannot use ASSERT. A missing path is recorded as a failure
        // and the canvas is returned instead, so the caller still gets a valid reference.
        EXPECT_NE(o, nullptr) << path;
        return o ? *o : *E().FindObject("Canvas");
    }
    static std::string TextOf(engine::SceneObject& cell, const char* child) {
        // The child must exist and carry a label; neither is checked.
        return cell.FindChild(child)->GetComponent<engine::ui::TextLabel>()->text;
    }
    // The live cells of list i, by their value.
    std::vector<BtnManager*> Cells(int i) {
        std::vector<BtnManager*> out;
        // Destroyed cells can still turn up in the search, for instance when a list has just been
        // redrawn, so cells that are destroyed or sit in a destroyed page are left out.
        for (BtnManager* b : Pager(i).frontContent->GetComponentsInChildren<BtnManager>())
            if (!b->gameObject().IsDestroyed() && !b->gameObject().Parent()->IsDestroyed()) out.push_back(b);
        return out;
    }
    // Finds the cell by its value among those now laid out. Null can also mean that the cell's
    // page has not been scrolled to yet.
    BtnManager* Cell(int list, int value) {
        for (BtnManager* b : Cells(list))
            if (b->buttonArg == value) return b;
        return nullptr;
    }
    // Every world the list holds, scrolled through to its end.
    std::set<int> ListedWorlds() {
        std::set<int> seen;
        // Moves on by one cell height per pass, with one pass more than there are cells, so the
        // end is reached as well. Cells met again on the next pass are dropped by the set.
        for (int page = 0; page <= Pager(0).cellCount; ++page) {
            for (BtnManager* b : Cells(0)) seen.insert(b->buttonArg);
            Pager(0).ScrollBy(Pager(0).cellHeight);
            Frames(2);
        }
        return seen;
    }
    // For worlds that open the level list; the arcade world starts a round instead. The cell must
    // be laid out already. 40 frames are enough for the slide to finish, so the level list is at
    // rest on return.
    void OpenWorld(int world) {
        BtnManager* cell = Cell(0, world);
        ASSERT_NE(cell, nullptr) << world;
        PressOn(cell->gameObject());
        Frames(40);  // the slide
    }
    // Runs the frames of a scene switch and reports the round's world and level.
    void ExpectRoundAt(int world, int level) {
        Frames(3);
        ASSERT_EQ(E().ActiveScene().Name(), content::kMainScene);
        // The round's place is read from statics, which the choice screen's scene hands on to the
        // main scene.
        EXPECT_EQ(PlayerController::world, world);
        EXPECT_EQ(PlayerController::level, level);
    }
};

// Both ends are included: Range(0, 4) holds five worlds. It is empty when first is greater than
// last.
std::set<int> Range(int first, int last) {
    std::set<int> out;
    for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

TEST_F(LevelScene, ListsTheWorldsUpToTheOneAfterTheHighestReachedWithinTheGamesWorlds) {
    struct Case {
        int worldMax, highestWorldIndex;
        std::set<int> listed;
    };
    // The last world listed is the smaller of worldMax + 1 and highestWorldIndex. A worldMax of 3
    // lists worlds 0 to 4, 11 stops at 11 instead of 12, and 40 with five as the highest index
    // stops at 5.
    const Case cases[] = {
        {0, 2, {0, 1}},          // the first visit: world 2 is not listed
        {0, 11, {0, 1}},         //
        {3, 11, Range(0, 4)},    //
        {11, 11, Range(0, 11)},  // every world of the game
        {40, 5, Range(0, 5)},    // never beyond the game's worlds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worldMax);
        engine::Settings::SetInt("WorldMax", c.worldMax);
        GlobalGameHelper::highestWorldIndex = c.highestWorldIndex;
        Visit();
        EXPECT_EQ(ListedWorlds(), c.listed);
        // Opening the scene is enough to set this, without a press.
        EXPECT_EQ(engine::Settings::GetInt("HelpLevelUsed", 0), 1);
    }
}

TEST_F(LevelScene, WorldCellsShowTheirNameAndCurrentLevelAndTheArcadeWorldPlaysAtOnce) {
    engine::Settings::SetInt("WorldMax", 11);
    engine::Settings::SetInt("World", 1);
    GlobalGameHelper::highestWorldIndex = 11;
    GlobalHelper::SaveLevelRecord(2, 0, 0, 0, 1);  // a record at level 0 shows level 1
    GlobalHelper::SaveLevelRecord(3, 7, 9, 1, 1);
    Visit();
    struct Case {
        int world;
        std::string title, text;
        int id;
    };
    // The text is world and current level with two digits each: the record saved for world 3 at
    // level 7 gives "03-07". World 1 has no record here and shows level 1.
    for (const Case& c : {Case{0, "Mixed", "00-01", 50}, Case{1, "World 1", "01-01", 50},
                          Case{2, "World 2", "02-01", 50}, Case{3, "World 3", "03-07", 50}}) {
        BtnManager* cell = Cell(0, c.world);
        ASSERT_NE(cell, nullptr) << c.world;
        EXPECT_EQ(TextOf(cell->gameObject(), "Title"), c.title);
        EXPECT_EQ(TextOf(cell->gameObject(), "Text"), c.text);
        EXPECT_EQ(cell->buttonId, c.id);
        EXPECT_EQ(cell->gameObject().FindChild("Unlocked")->transform().LocalScale(), glm::vec3(1.0f));
    }
    // The selected world wears its own colour.
    EXPECT_EQ(Cell(0, 1)->gameObject().GetComponent<engine::ui::Image>()->color, Screen().currentWorldColor);

    // Scrolls far down so that the last world's cell is laid out before it is looked up.
    Pager(0).ScrollBy(2000);
    Frames(3);
    BtnManager* arcade = Cell(0, 11);
    ASSERT_NE(arcade, nullptr);
    EXPECT_EQ(arcade->buttonId, AsInt(LevelSceneButton::PlayWorld));
    EXPECT_EQ(TextOf(arcade->gameObject(), "Text"), "11");
    EXPECT_EQ(TextOf(arcade->gameObject(), "Title"), "Arcade");
    EXPECT_EQ(arcade->gameObject().FindChild("Unlocked")->GetComponent<engine::ui::Image>()->sprite,
              LevelSceneController::kArcadeSprite);
    // No slide to the level list comes in between: one press stores world 11 and starts its round
    // at level 1.
    PressOn(arcade->gameObject());
    EXPECT_EQ(engine::Settings::GetInt("World", -1), 11);
    ExpectRoundAt(11, 1);
}

TEST_F(LevelScene, ARefreshDrawsTheWorldListAgainWhereItWasScrolledTo) {
    engine::Settings::SetInt("WorldMax", 11);
    GlobalGameHelper::highestWorldIndex = 11;
    Visit();
    Pager(0).ScrollBy(450);
    Frames(3);
    // Saved after the list was drawn, so "05-04" can appear only if the refresh reads the record
    // again. The unchanged scroll position shows that the redraw did not jump to the top.
    GlobalHelper::SaveLevelRecord(5, 4, 4, 0, 1);
    LevelSceneController::RefreshCurrentPanel();
    Frames(3);
    EXPECT_FLOAT_EQ(Pager(0).scrollPos, 450);
    ASSERT_NE(Cell(0, 5), nullptr);
    EXPECT_EQ(TextOf(Cell(0, 5)->gameObject(), "Text"), "05-04");
}

TEST_F(LevelScene, TheLevelListLocksEveryLevelPastTheHighestReached) {
    engine::Settings::SetInt("WorldMax", 3);
    // After the world come the current level, the highest level reached and the record count: 3, 5
    // and 2, as the statics checked below confirm.
    GlobalHelper::SaveLevelRecord(1, 3, 5, 2, 1);
    Visit();
    OpenWorld(1);
    EXPECT_EQ(Screen().currentPanel, 1);
    // The header writes the level with three digits, unlike the two of the world cells.
    EXPECT_EQ(At("Stage/LevelPagerHeader/Header").GetComponent<engine::ui::TextLabel>()->text, "01-003");
    EXPECT_EQ(LevelSceneController::selectedLevel, 3);
    EXPECT_EQ(LevelSceneController::maxLevelReached, 5);
    EXPECT_EQ(LevelSceneController::levelRecordCount, 2);
    // At least 30 levels are laid out; two pages of 16 show 1 to 32.
    EXPECT_EQ(Pager(1).itemCount, 30);
    EXPECT_EQ(Pager(1).cellCount, 2);
    std::vector<BtnManager*> cells = Cells(1);
    // The last page is filled whole: 30 items take two pages of 16, so levels 31 and 32 get cells
    // too and must be locked like the rest.
    ASSERT_EQ(cells.size(), 32u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The cells come in level order, so cell 0 is level 1.
        int level = static_cast<int>(i) + 1;
        SCOPED_TRACE(level);
        engine::SceneObject& o = cells[i]->gameObject();
        bool reached = level <= 5;
        EXPECT_EQ(cells[i]->buttonId, reached ? AsInt(LevelSceneButton::PlayLevel) : AsInt(LevelSceneButton::Locked));
        EXPECT_EQ(o.GetComponent<engine::ui::Button>()->Enabled(), reached);
        // Locked and reached cells hold the same children. The lock and the number are shown or
        // hidden by scale, with zero as hidden, so looking at their active state would tell
        // nothing.
        EXPECT_EQ(o.FindChild("Locked")->transform().LocalScale(), reached ? glm::vec3(0.0f) : glm::vec3(1, 1, 0));
        EXPECT_EQ(o.FindChild("Text")->transform().LocalScale(), reached ? glm::vec3(1.0f) : glm::vec3(0.0f));
        if (reached) {
            EXPECT_EQ(cells[i]->buttonArg, level);
            EXPECT_EQ(TextOf(o, "Text"), std::to_string(level));
        } else {
            EXPECT_NEAR(o.GetComponent<engine::ui::Image>()->color.a, 0.1f, 1e-4f);
        }
    }
    // Index 2 is level 3, the current level of the saved record.
    EXPECT_EQ(cells[2]->gameObject().GetComponent<engine::ui::Image>()->color, Screen().currentLevelColor);
    // A press on a locked level does nothing.
    PressOn(cells[7]->gameObject());
    EXPECT_EQ(E().ActiveScene().Name(), content::kLevelScene);
}

TEST_F(LevelScene, ALevelCellStartsThatLevelButNotWhileTheListMoves) {
    engine::Settings::SetInt("WorldMax", 3);
    GlobalHelper::SaveLevelRecord(1, 1, 5, 0, 1);
    Visit();
    OpenWorld(1);
    // A drag that starts on level 4 and lets go on it, the list moving with the finger, chooses nothing.
    engine::SceneObject& four = Cell(1, 4)->gameObject();
    glm::vec2 at = engine::ui::SimulatedInput::CenterOf(*four.GetComponent<engine::ui::RectTransform>());
    engine::ui::SimulatedInput::Press(at);
    Frames(1);
    // Three moves of 20 units, each with a frame of its own so the list can follow. The finger
    // stays over the cell it pressed, so the release would count as a click if the list's movement
    // were ignored.
    for (int i = 0; i < 3; ++i) {
        at.y += 20;
        engine::ui::SimulatedInput::MoveTo(at);
        Frames(1);
    }
    engine::ui::SimulatedInput::Release(at);
    Frames(1);
    EXPECT_EQ(E().ActiveScene().Name(), content::kLevelScene);
    Frames(60);  // at rest again, then back at the top
    // Shows that the list really moved; otherwise staying in the scene would say nothing about
    // drags.
    EXPECT_GT(Pager(1).scrollPos, 100);
    // Back at the top, level 3 is in reach for an ordinary press, which now counts because the
    // list is at rest.
    Pager(1).ScrollBy(-Pager(1).scrollPos);
    Frames(2);
    PressOn(Cell(1, 3)->gameObject());
    // Choosing a level changes the current level from 1 to 3 and leaves the highest reached, 5, as
    // it was.
    EXPECT_EQ(GlobalHelper::LoadLevelRecord(1), (LevelRecord{3, 5, 0}));
    EXPECT_EQ(engine::Settings::GetInt("World", -1), 1);
    ExpectRoundAt(1, 3);
}

TEST_F(LevelScene, ATypedLevelNumberIsClampedToTheReachedLevelsAndStartsThere) {
    struct Case {
        int highest;
        const char* typed;
        int level;  // 0: nothing happens
    };
    // Whole numbers are clamped to 1 and the smaller of the highest level reached and 100: "500"
    // gives 5 or 100, "0" and "-3" give 1. "99999999999" does not fit a 32-bit int and still gives
    // 5. Letters, empty text, a leading space or a decimal point start nothing.
    const Case cases[] = {
        {5, "3", 3},   {5, "5", 5}, {5, "500", 5}, {150, "500", 100}, {5, "0", 1},           {5, "-3", 1},
        {5, "abc", 0}, {5, "", 0},  {5, " 3", 0},  {5, "3.0", 0},     {5, "99999999999", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "' reached " + std::to_string(c.highest));
        engine::Settings::SetInt("WorldMax", 3);
        engine::Settings::SetInt("World", 2);
        // Written again for each case, because the case before may have changed the current level.
        // Starting from level 1 also makes a change visible.
        GlobalHelper::SaveLevelRecord(2, 1, c.highest, 4, 1);
        Visit();
        OpenWorld(2);
        // The list lays out the level after the highest reached, at least 30 and never beyond the cap of 100.
        EXPECT_EQ(Pager(1).itemCount, c.highest == 150 ? 100 : 30);
        // Calls the handler directly, so this test covers the number rules alone; the next one
        // goes through the field itself.
        Screen().OnLevelNumberEntered(c.typed);
        Frames(3);
        if (c.level == 0) {
            EXPECT_EQ(E().ActiveScene().Name(), content::kLevelScene);
            // Rejected text must leave the record as it was saved, not merely keep the scene open.
            EXPECT_EQ(GlobalHelper::LoadLevelRecord(2), (LevelRecord{1, c.highest, 4}));
            continue;
        }
        EXPECT_EQ(GlobalHelper::LoadLevelRecord(2), (LevelRecord{c.level, c.highest, 4}));
        ExpectRoundAt(2, c.level);
    }
}

TEST_F(LevelScene, TheLevelNumberFieldStartsTheLevelWhenItsEditEnds) {
    engine::Settings::SetInt("WorldMax", 3);
    GlobalHelper::SaveLevelRecord(1, 1, 9, 0, 1);
    Visit();
    OpenWorld(1);
    PressOn(At("Stage/LevelPagerHeader/LevelNumber"));
    // Typed keys go to the focused field, so without focus the test would fail later and less
    // clearly.
    ASSERT_TRUE(Screen().levelNumberField->IsFocused());
    engine::ui::SimulatedInput::Type("7");
    Frames(1);
    PressOn(At("Stage/LevelPagerHeader/BtnGo"));  // a press elsewhere ends the edit
    ExpectRoundAt(1, 7);
}

TEST_F(LevelScene, SlidesBetweenTheListsOnceHoweverOftenBackIsPressed) {
    engine::Settings::SetInt("WorldMax", 3);
    Visit();
    // Reads a list's horizontal place. The list on show sits at 512, and one that is off the stage
    // lies 1024 to the right, at 1536, or to the left, at -512.
    auto x = [&](const char* path) { return At(path).GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x; };
    EXPECT_FLOAT_EQ(x("Stage/WorldPager"), 512);
    EXPECT_FLOAT_EQ(x("Stage/LevelPager"), 1536);
    PressOn(Cell(0, 1)->gameObject());
    // Checked while the slide is still running, before the 40 frames that let it finish and bring
    // the count back to 0.
    EXPECT_EQ(Screen().slideBusy, 2);
    EXPECT_TRUE(LevelChoice::Current().LevelPagerMoving());
    Frames(40);
    EXPECT_EQ(Screen().slideBusy, 0);
    EXPECT_FLOAT_EQ(x("Stage/WorldPager"), -512);
    EXPECT_FLOAT_EQ(x("Stage/LevelPager"), 512);
    EXPECT_FLOAT_EQ(x("Stage/LevelPagerHeader"), 512);
    // Only the list on show takes input, so a drag on the level list cannot scroll the hidden
    // world list.
    EXPECT_FALSE(Pager(0).inputEnabled);
    EXPECT_TRUE(Pager(1).inputEnabled);

    // Two presses of Back during the slide: one slide.
    PressOn(At("Stage/LevelPagerHeader/BtnBack"));
    // Comes while the first press is still sliding the lists. If it were taken too, the lists
    // would not rest at the places checked below.
    PressOn(At("Stage/LevelPagerHeader/BtnBack"));
    Frames(40);
    EXPECT_EQ(Screen().currentPanel, 0);
    EXPECT_FLOAT_EQ(x("Stage/WorldPager"), 512);
    // The level list leaves to the left. It ends at -512, not at 1536 where it waited before its
    // first showing.
    EXPECT_FLOAT_EQ(x("Stage/LevelPager"), -512);
    EXPECT_TRUE(Pager(0).inputEnabled);
    EXPECT_FALSE(Pager(1).inputEnabled);
    EXPECT_EQ(Screen().backgroundImage->color, Pager(0).backgroundColor);

    // Home leaves the scene.
    PressOn(At("Stage/WorldPagerHeader/BtnHome"));
    Frames(3);
    EXPECT_EQ(E().ActiveScene().Name(), content::kMainScene);
}

TEST_F(LevelScene, TheBackKeyClosesTheOfferThenGoesBackToTheWorldsThenHome) {
    engine::Settings::SetInt("WorldMax", 3);
    Visit();
    OpenWorld(2);
    auto escape = [&] {
        engine::ui::SimulatedInput::KeyPress(engine::Key::Escape);
        // Two frames let the screen see the key and act on it before the test looks at the result.
        Frames(2);
    };
    PressOn(At("CoinBar/BtnFreeCoins"));
    ASSERT_TRUE(At("VideoOffer").ActiveSelf());
    escape();
    EXPECT_FALSE(At("VideoOffer").ActiveSelf());
    EXPECT_EQ(Screen().currentPanel, 1);
    escape();
    // The panel index changes as the slide begins, so it is already 0 here while the lists are
    // still moving.
    EXPECT_EQ(Screen().currentPanel, 0);
    // Lets the slide end, so that the next Escape meets a screen at rest and leaves the scene.
    Frames(40);
    escape();
    Frames(2);
    EXPECT_EQ(E().ActiveScene().Name(), content::kMainScene);
}

TEST_F(LevelScene, TheVideoOfferSaysWhenNoVideoIsReadyAndAReadyOnePaysAndCloses) {
    engine::Settings::SetInt(GlobalHelper::kCoinsKey, 42);
    Visit();
    EXPECT_EQ(Screen().coinsText->text, "0042");
    engine::SceneObject& offer = At("VideoOffer");
    EXPECT_FALSE(offer.ActiveSelf());
    const int reward = GlobalGameHelper::GetVideoRewardCoins();
    // The order matters: the pass without a video must leave 42 coins, which is the balance the
    // paying pass then adds to. The scene is not loaded again in between, so offer stays valid.
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready);
        // The development tools' profile counts a video as always ready, and pays it at once.
        engine::platform::PlatformProfile::Set(ready ? engine::platform::Platform::Editor
                                                     : engine::platform::Platform::Desktop);
        PressOn(At("CoinBar/BtnFreeCoins"));
        ASSERT_TRUE(offer.ActiveSelf());
        engine::SceneObject& video = At("VideoOffer/Card/CoinsPage/VideoBtn");
        EXPECT_EQ(video.GetComponent<engine::ui::Button>()->Enabled(), ready);
        EXPECT_FLOAT_EQ(video.FindChild("Image")->GetComponent<engine::ui::Image>()->color.a, ready ? 1.0f : 0.25f);
        EXPECT_EQ(At("VideoOffer/Card/CoinsPage/NotReady").ActiveSelf(), !ready);
        // Pressed in both passes, so the disabled button is shown to ignore a real press and not
        // just to look disabled.
        PressOn(video);
        Frames(2);
        if (!ready) {
            // The button takes no press: nothing is paid, and the offer stays until it is closed.
            EXPECT_EQ(GlobalHelper::GetCoins(), 42);
            EXPECT_EQ(Screen().coinsText->text, "0042");
            ASSERT_TRUE(offer.ActiveSelf());
            PressOn(At("VideoOffer/Card/BtnClose"));
            EXPECT_FALSE(offer.ActiveSelf());
        } else {
            EXPECT_EQ(GlobalHelper::GetCoins(), 42 + reward);
            // D4 pads the total to four digits, as in "0042" for 42.
            EXPECT_EQ(Screen().coinsText->text, engine::text::Format("{0:D4}", 42 + reward));
            EXPECT_FALSE(offer.ActiveSelf());
        }
    }
}

}  // namespace
