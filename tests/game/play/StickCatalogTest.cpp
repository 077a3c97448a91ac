// The sticks the game has, the owned list read strictly, and the price the round names for the next stick. The
// round's fixture registers the figures of sticks 0, 3 and 7 only, so the others do not exist here.
#include <optional>

#include "game/play/RoundFixture.h"
#include "game/play/StickCatalog.h"
#include "game/state/GlobalGameHelper.h"

using engine::Settings;

namespace {

class Sticks : public RoundTest {};

TEST_F(Sticks, OnlyFiguresThatExistBelowTheCountAreSticks) {
    RegisterTemplates();
    struct Case {
        int count;
        int last;
    };
    for (auto [count, last] : {Case{30, 7}, {8, 7}, {7, 3}, {1, 0}, {0, -1}}) {
        GlobalGameHelper::stickCount = count;
        EXPECT_EQ(StickCatalog::LastStickId(), last) << "count " << count;
    }
    GlobalGameHelper::stickCount = 30;
    for (int id : {0, 3, 7}) EXPECT_TRUE(StickCatalog::Exists(id)) << id;
    for (int id : {-1, 1, 2, 8, 29, 30}) EXPECT_FALSE(StickCatalog::Exists(id)) << id;
}

TEST_F(Sticks, TheOwnedListIsReadStrictlyAndSavedInItsCommaForm) {
    RegisterTemplates();
    struct Case {
        const char* stored;
        std::vector<int> ids;
        const char* saved;
    };
    const Case cases[] = {
        {",0,", {0}, ",0,"},
        {",0,3,7,", {0, 3, 7}, ",0,3,7,"},
        {",7,0,7,3,0,", {7, 0, 3}, ",7,0,3,"},             // repeats kept once, in first order
        {"0,3", {0, 3}, ",0,3,"},                          // the commas around the list are rewritten
        {",0,,x,5,+3, 3,-1,07,99999999999,", {0}, ",0,"},  // none of these is a stick of the game
        {"", {}, ","},
        {",,,", {}, ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.stored + "'");
        EXPECT_EQ(StickCatalog::ReadOwned(c.stored), c.ids);
        EXPECT_EQ(StickCatalog::NormalizeOwned(c.stored), c.saved);
    }
    engine::log::ScopedLogCapture log;
    StickCatalog::ReadOwned(",0,x,5,");
    EXPECT_TRUE(log.Contains("entry 'x' is no stick of the game"));
    EXPECT_TRUE(log.Contains("entry '5' is no stick of the game"));
    // Appending a bought id to the empty form still gives the comma form.
    EXPECT_EQ(StickCatalog::OwnedText({}) + "3,", ",3,");
}

TEST_F(Sticks, TheNextPriceIsThatOfTheFirstExistingStickNotOwned) {
    RegisterTemplates();
    struct Case {
        const char* owned;
        std::optional<int> price;
    };
    for (const Case& c : {Case{",0,", 77},  // stick 3: sticks 1 and 2 are not in the game
                          {",3,7,", 20},
                          {",0,3,", 100},
                          {",0,1,2,3,", 100},
                          {",0,3,7,", std::nullopt},
                          {",0,x3,", 77}}) {
        SCOPED_TRACE(c.owned);
        EXPECT_EQ(StickCatalog::NextStickPrice(c.owned), c.price);
    }
}

TEST_F(Sticks, TheRoundNamesTheNextPriceOrKeepsItsOwnWhenAllAreOwned) {
    Settings::SetString("StickUnlocked", ",0,");
    Boot();
    EXPECT_EQ(PlayerController::nextStickPrice, GlobalGameHelper::StickPrice(3));
    Restart();
    ResetClassWideState();
    Settings::SetString("StickUnlocked", ",0,3,7,");
    Boot();
    EXPECT_EQ(PlayerController::nextStickPrice, 10000);
}

}  // namespace
