// The rate-us pop-ups: when each entry shows by the rounds played, its stored counters, the links it takes, and
// the pop-up that follows its link once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "game/play/RoundServices.h"
#include "game/screens/RatePopAd.h"
#include "game/state/StateFixture.h"

using Qarv::RatePopAd;
using Qarv::RatePopAdClick;
using Qarv::RatePopAdConfig;
using Qarv::RatePopData;

namespace {

// Runs RatePopAd on hand-made entries and watches it from three sides: the pop-ups that appear
// under its object, the counters it writes to the settings and the links that reach a recording
// opener. Most of the tests set a play count, let RoundServices::CheckRatePopups decide and note
// the counts at which one more pop-up exists. The last test calls ShowRatePopup itself, because it
// is about which store link an entry ends up with. The counters are kept as text under a key
// ending in the entry's id, so the tests use different ids.
struct RecordingLinks : engine::platform::LinkOpener {
    std::vector<std::string> opened;
    void OpenLink(const std::string& url) override { opened.push_back(url); }
};

class RatePopups : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::platform::SetLinks(&links);
        // The pop-up is reduced to one button, which the link test presses through linkButtons[0].
        // With rememberRating on, following the link leaves a mark in the stored counters, read
        // back there as doneVersion -1.
        engine::Templates::Register("Test/RatePop", [](engine::SceneObject& root) {
            auto& click = root.AddComponent<RatePopAdClick>();
            click.linkButtons = {&engine::CreateObject("Follow", &root).AddComponent<engine::ui::Button>()};
            click.rememberRating = true;
        });
    }
    void TearDown() override {
        // The opener is a member of the fixture, so the platform has to let go of its address
        // before the fixture is destroyed.
        engine::platform::SetLinks(nullptr);
        StateTest::TearDown();
    }
    RatePopAd& Make(std::vector<RatePopAdConfig> configs) {
        auto& rate = engine::CreateObject("RatePopAd").AddComponent<RatePopAd>();
        rate.configs = std::move(configs);
        return rate;
    }
    static RatePopAdConfig Entry(const char* id, int total, int from, int fps, bool daily = false) {
        return {.id = id,
                .popPrefab = "Test/RatePop",
                .urls = {"https://a.example"},
                .popTriggerTotal = total,
                .popTriggerFrom = from,
                .popTriggerFps = fps,
                .popDaily = daily};
    }
    // The play counts from `from` to `to` at which a result panel's check showed a pop-up of `rate`.
    std::vector<int> ShownAt(RatePopAd& rate, int from, int to) {
        std::vector<int> out;
        for (int play = from; play <= to; ++play) {
            engine::Settings::SetInt(GlobalHelper::kPlayTimesKey, play);
            GlobalHelper::ResetStatics();  // the counter is read again
            // No frame runs inside this loop, so pop-ups from earlier counts may still hang under
            // the entry's object. A new one is therefore recognised by the number growing, not by
            // the number being above zero.
            std::size_t before = Popups(rate);
            Qarv::RoundServices::CheckRatePopups();
            if (Popups(rate) > before) out.push_back(play);
        }
        return out;
    }
    static std::size_t Popups(RatePopAd& rate) {
        return rate.gameObject().GetComponentsInChildren<RatePopAdClick>().size();
    }

    RecordingLinks links;
};

TEST_F(RatePopups, ShowByRoundsPlayedWithTheirSpacingAndTotal) {
    RatePopAd& rate = Make({Entry("a", 2, 3, 5)});
    // The entry has a total of 2, a start of 3 and a spacing of 5. Count 3 itself is not enough,
    // so the first pop-up comes at 4 and the second at 4 + 5 = 9. The next would fall on 14, but
    // the total is reached by then.
    EXPECT_EQ(ShownAt(rate, 0, 20), (std::vector<int>{4, 9}));
    EXPECT_FALSE(rate.configs[0].enable);  // used up for the rest of the run
    // The three numbers are the times shown, the play count of the last showing and the done
    // version, stored in that order.
    EXPECT_EQ(RatePopAd::LoadRatePopData(rate.configs[0]), (RatePopData{2, 9, 0}));
    EXPECT_EQ(engine::Settings::GetString("RatePopAdData_a", ""), "2,9,0,");
}

TEST_F(RatePopups, ADailyEntryCountsAnewInEachRunAndStoresItAtOnce) {
    for (int run = 0; run < 3; ++run) {
        engine::Engine::Reset();
        ResetGameState();
        engine::platform::SetLinks(&links);
        RatePopAd& rate = Make({Entry("d", 1, 0, 0, true)});
        // The runs check the counts 10 to 12, 13 to 15 and 16 to 18. A total of 1 lets just the
        // first count of each run show, and the later runs show at all because the number of
        // showings starts from zero again.
        EXPECT_EQ(ShownAt(rate, 10 + run * 3, 12 + run * 3), (std::vector<int>{10 + run * 3})) << "run " << run;
    }
    // Not shown at the run's first check (too few plays), the count is set back and written all the same.
    engine::Engine::Reset();
    ResetGameState();
    engine::Settings::SetString("RatePopAdData_d", "1,16,0,");
    RatePopAd& rate = Make({Entry("d", 1, 50, 0, true)});
    EXPECT_TRUE(ShownAt(rate, 20, 20).empty());
    // Play 20 has not passed the start of 50. The leading 1 goes back to 0, while the 16 of the
    // last showing stays.
    EXPECT_EQ(engine::Settings::GetString("RatePopAdData_d", ""), "0,16,0,");
}

TEST_F(RatePopups, StoredCountersReadWhatTheyCan) {
    struct Case {
        const char* text;
        RatePopData data;
    };
    // Fields that are absent or no number read as 0, and a fourth field is ignored. The last text
    // starts with a number too large for a 32-bit int: that field alone becomes 0 and the ones
    // after it are still read.
    for (auto [text, data] : {Case{"", {0, 0, 0}},
                              {"7", {7, 0, 0}},
                              {"2,15,-1,", {2, 15, -1}},
                              {"x,3,", {0, 3, 0}},
                              {"1,2,3,4,", {1, 2, 3}},
                              {"99999999999,1,1,", {0, 1, 1}}})
        EXPECT_EQ(RatePopAd::ParseRatePopData(text), data) << text;
    EXPECT_EQ(RatePopAd::FormatRatePopData({2, 15, -1}), "2,15,-1,");
}

TEST_F(RatePopups, TheLinkIsFollowedOnceAndADoneVersionSilencesTheEntry) {
    RatePopAd& rate = Make({Entry("r", 5, 0, 0)});
    ASSERT_EQ(ShownAt(rate, 1, 1), (std::vector<int>{1}));
    RatePopAdClick& popup = *rate.gameObject().GetComponentsInChildren<RatePopAdClick>()[0];
    // The plain reference above cannot tell whether its object still exists. This one turns false
    // once the pop-up is destroyed, which is how the test sees it close.
    engine::Ref<RatePopAdClick> alive = &popup;
    Frames(1);  // started: its button is wired
    popup.linkButtons[0]->Click();
    popup.linkButtons[0]->Click();  // a second press while it closes
    EXPECT_EQ(links.opened, (std::vector<std::string>{"https://a.example"}));
    EXPECT_EQ(RatePopAd::LoadRatePopData(rate.configs[0]).doneVersion, -1);
    Frames(20);
    EXPECT_FALSE(alive);
    // One of five showings is used up and the spacing is 0, so neither can be what keeps the
    // counts 2 to 4 quiet. The done mark does it.
    EXPECT_TRUE(ShownAt(rate, 2, 4).empty());
    // A higher version makes it eligible again.
    rate.configs[0].enable = true;
    rate.configs[0].version = 2;
    EXPECT_EQ(ShownAt(rate, 5, 5), (std::vector<int>{5}));
}

TEST_F(RatePopups, StoreLinksAreTakenUpToTwoAndTheSecondOnTheAndroidSide) {
    struct Case {
        std::vector<std::string> store;
        engine::platform::Platform platform;
        const char* link;  // nullptr: no pop-up
    };
    using P = engine::platform::Platform;
    // An empty list gives no pop-up, and a single address serves both platforms. With three
    // addresses PhoneA takes the second and Desktop the first; the third is dropped, hence the
    // limit of two checked at the end.
    for (const Case& c : {Case{{}, P::Desktop, nullptr}, Case{{"s1"}, P::PhoneA, "s1"}, Case{{"s1"}, P::Desktop, "s1"},
                          Case{{"s1", "s2", "s3"}, P::PhoneA, "s2"}, Case{{"s1", "s2", "s3"}, P::Desktop, "s1"}}) {
        engine::Engine::Reset();
        ResetGameState();
        engine::platform::PlatformProfile::Set(c.platform);
        auto& config = engine::CreateObject("Config").AddComponent<TavikGlobalConfig>();
        config.storeUrls = c.store;
        Frames(1);
        RatePopAdConfig entry = Entry("s", 9, 0, 0);
        // Without links of its own, the entry can get its address from the store list alone.
        entry.urls.clear();
        entry.isStoreRate = true;
        RatePopAd& rate = Make({entry});
        rate.ShowRatePopup(0);
        rate.ShowRatePopup(7);  // no such entry
        auto shown = rate.gameObject().GetComponentsInChildren<RatePopAdClick>();
        // Exactly one pop-up also proves that index 7 added none. The check has to stop the test
        // on failure, because shown[0] is read next.
        ASSERT_EQ(shown.size(), c.link ? 1u : 0u) << c.store.size();
        if (c.link) {
            EXPECT_EQ(shown[0]->link, c.link);
        }
        EXPECT_LE(rate.configs[0].urls.size(), 2u);
    }
}

}  // namespace
