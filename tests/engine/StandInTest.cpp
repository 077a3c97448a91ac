// The local stand-ins of the platform services: the advert cards and their events, the share folder, the link
// opener's child process and the placeholder screenshot.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/standin/AdvertStandIn.h"
#include "engine/standin/FolderShareSink.h"
#include "engine/standin/LinkOpeners.h"
#include "engine/standin/PlaceholderCapture.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileRead.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using engine::platform::AdListener;
using engine::standin::AdvertStandIn;
using V = std::vector<std::string>;

// Collects the events of all four slots in one list, as slot name and event, so their order across
// slots can be checked too. The second argument of the listener is ignored.
class AdvertCards : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (auto [slot, name] : {std::pair{AdListener::Network, "network"},
                                  {AdListener::Banner, "banner"},
                                  {AdListener::Interstitial, "interstitial"},
                                  {AdListener::Rewarded, "rewarded"}})
            ads.SetListener(slot, [this, name = std::string(name)](std::string_view event, std::string_view) {
                // The event arrives as a view, so its text is copied into the list, which outlives
                // the call.
                events.push_back(name + " " + std::string(event));
            });
    }
    // Converts at 60 frames a second; the extra frame makes up for the fraction the cast cuts off.
    // 1.2 seconds become 72 + 1 = 73 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    // Starts and fetches, and waits until the fetches are in.
    void Ready() {
        ads.Start("id", 1);
        ads.FetchRewardedVideo();
        ads.FetchInterstitial();
        // The start and the fetches run side by side, so 1.2 is past both 0.5 and 1.0. Clearing
        // the list afterwards leaves a test with just its own events.
        Seconds(1.2f);
        events.clear();
    }
    void Press(const char* path) {
        // Any shown card other than the rewarded one leads to the interstitial, so call this only
        // while a card is up.
        engine::SceneObject* card =
            ads.Host()->FindChild(ads.ShownCard() == "rewarded" ? "RewardedCard" : "InterstitialCard");
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_NE(card, nullptr);
        card->Find(path)->GetComponent<engine::ui::Button>()->Click();
    }

    // The delays are short and all different, so a test can stop between two of them: 0.6 seconds
    // is past the start but before a fetch is in.
    AdvertStandIn ads{{.startSeconds = 0.5f, .fetchSeconds = 1.0f, .videoSeconds = 3.0f, .interstitialSeconds = 2.0f}};
    V events;
};

TEST_F(AdvertCards, TheNetworkAndEveryFetchAnswerAfterTheirDelayOnTheNextFrame) {
    ads.Start("id", 1);
    ads.FetchRewardedVideo();
    EXPECT_TRUE(events.empty()) << "nothing is reported from inside a call";
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    Seconds(0.6f);
    EXPECT_EQ(events, V{"network available"});
    Seconds(0.6f);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // The finished fetch is reported on the network slot as well as on its own, which is why the
    // network event stands here twice.
    EXPECT_EQ(events, (V{"network available", "network available", "rewarded available"}));
}

TEST_F(AdvertCards, ARewardedVideoWatchedOrSkippedReportsItsResultInOrderAndCloses) {
    struct Case {
        bool skip;
        const char* result;
    };
    for (auto c : {Case{false, "rewarded incentivized_result_complete"},
                   Case{true, "rewarded incentivized_result_incomplete"}}) {
        Ready();
        ads.ShowRewardedVideo();
        EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "a shown video is used up";
        Frames(1);
        EXPECT_EQ(ads.ShownCard(), "rewarded");
        if (c.skip)
            Press("Card/Skip");
        else
            Seconds(3.1f);
        // Events are not sent from inside a call, so after a click one more frame is needed to
        // close the card and report.
        Frames(1);
        EXPECT_EQ(ads.ShownCard(), "");
        // Only the middle entry depends on how the video ended; it comes before the audio event,
        // and hide is last in both cases.
        EXPECT_EQ(events, (V{"rewarded show", "rewarded audio_starting", c.result, "rewarded audio_finished",
                             "rewarded hide"}));
        events.clear();
    }
}

TEST_F(AdvertCards, AnInterstitialClosesByItsButtonOrByItself) {
    Ready();
    ads.ShowInterstitial();
    // Past the 2 seconds an interstitial lasts, so it closes with no button pressed.
    Seconds(2.1f);
    EXPECT_EQ(ads.ShownCard(), "");
    EXPECT_EQ(events, (V{"interstitial show", "interstitial audio_starting", "interstitial audio_finished",
                         "interstitial hide"}));
    ads.FetchInterstitial();
    Seconds(1.1f);
    ads.ShowInterstitial();
    Frames(1);
    Press("Card/Close");
    Frames(1);
    // Just two frames have passed since the show, far less than 2 seconds, so it was the button
    // that closed the card.
    EXPECT_EQ(ads.ShownCard(), "");
}

TEST_F(AdvertCards, ShowingWhatIsNotReadyFails) {
    // Starts the network but fetches nothing, so both shows have to fail.
    ads.Start("id", 1);
    ads.ShowRewardedVideo();
    ads.ShowInterstitial();
    Frames(1);
    EXPECT_EQ(events, (V{"rewarded failed", "interstitial failed"}));
    EXPECT_EQ(ads.ShownCard(), "");
}

TEST_F(AdvertCards, TheBannerShowsOnlyWhileLoadedAndAskedFor) {
    ads.Start("id", 1);
    // Asking for the banner starts its load, and hiding it at once does not stop that: the loaded
    // event still arrives while the banner stays out of sight.
    ads.ShowBanner({"top"});
    ads.HideBanner();  // what the game's start-up does: load now, show later
    Seconds(1.1f);
    // Searched for and not compared, since the list may hold events of other slots too.
    EXPECT_NE(std::find(events.begin(), events.end(), "banner loaded"), events.end());
    EXPECT_FALSE(ads.BannerVisible());
    ads.ShowBanner({"bottom"});
    // Once loaded, the banner shows and hides within the call, with no frame in between.
    EXPECT_TRUE(ads.BannerVisible());
    ads.HideBanner();
    EXPECT_FALSE(ads.BannerVisible());
    ads.DestroyBanner();
    // This only starts a new load, but the wish to show stands, so the banner appears by itself
    // once the load is in.
    ads.ShowBanner({"bottom"});
    EXPECT_FALSE(ads.BannerVisible()) << "a destroyed banner loads again first";
    Seconds(1.1f);
    EXPECT_TRUE(ads.BannerVisible());
}

TEST_F(AdvertCards, TheCardsStayAcrossSceneLoads) {
    Ready();
    E().RegisterScene("Other", [](engine::Scene&) {});
    ads.ShowRewardedVideo();
    Frames(1);
    // Loading another scene replaces the objects of the old one. If the card went with them, the
    // video would never reach its end and the result would not be reported.
    ASSERT_TRUE(E().LoadSceneNow("Other"));
    Seconds(3.1f);
    EXPECT_NE(std::find(events.begin(), events.end(), "rewarded incentivized_result_complete"), events.end());
}

class StandInFiles : public EngineTest {
protected:
    TempDir dir;
};

TEST_F(StandInFiles, EachShareIsARecordWithItsPictureCopiedBeside) {
    // The sink is given no folder and writes to "shared" under the process-wide data folder, so
    // that is pointed at the temporary folder here and set back at the end.
    engine::DataFolder::Set(dir.Path());
    std::ofstream(dir / "ScreenShot.png") << "picture";
    engine::standin::FolderShareSink sink;
    // The three shares have a picture, no picture, and a path to a picture that does not exist.
    // Numbers count shares and not pictures, so the third is number 3 although the second left no
    // picture.
    sink.Share({"ACTION_SEND", "image/png", "file://" + (dir / "ScreenShot.png").string(), "Tavik link", ""});
    sink.Share({"ACTION_SEND", "text/plain", "", "only text", ""});
    sink.Share({"ACTION_SEND", "image/png", "file://" + (dir / "missing.png").string(), "gone", ""});
    const auto shared = dir / "shared";
    EXPECT_EQ(engine::ReadWholeFile(shared / "share-1.png"), "picture");
    auto first = engine::ReadWholeFile(shared / "share-1.txt").value_or("");
    EXPECT_NE(first.find("type: image/png"), std::string::npos) << first;
    EXPECT_NE(first.find("text: Tavik link"), std::string::npos) << first;
    EXPECT_NE(engine::ReadWholeFile(shared / "share-2.txt").value_or("").find("type: text/plain"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(shared / "share-2.png"));
    EXPECT_TRUE(std::filesystem::exists(shared / "share-3.txt")) << "a lost picture still leaves the text";
    EXPECT_FALSE(std::filesystem::exists(shared / "share-3.png"));
    engine::DataFolder::Set({});
}

TEST_F(StandInFiles, TheLinkOpenerPassesTheAddressAsOneArgumentWithNoShell) {
    const auto program = dir / "opener.sh";
    const auto seen = dir / "seen.txt";
    // The script writes the number of its arguments and then the first one, so an address split in
    // two would show as a count above 1.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    engine::standin::XdgLinkOpener opener(program.string());
    // The space, semicolon, ampersand and $(id) all mean something to a shell, which would split
    // the address and run touch, creating the file checked for below.
    const std::string url = "https://tavik.example/a b;touch " + (dir / "pwned").string() + "&$(id)";
    opener.OpenLink(url);
    // OpenLink does not wait for its child, so this polls until it has ended, for at most 500
    // times 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && opener.Running() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(opener.Running(), 0u);
    EXPECT_EQ(engine::ReadWholeFile(seen).value_or(""), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

    engine::standin::XdgLinkOpener missing((dir / "no-such-program").string());
    missing.OpenLink("https://tavik.example");  // logged, nothing started
    EXPECT_EQ(missing.Running(), 0u);
}

TEST_F(StandInFiles, APlaceholderPictureAppearsAfterItsFramesOrNever) {
    for (int delay : {0, 1, 3}) {
        engine::standin::PlaceholderCapture capture(delay);
        const auto shot = dir / ("shot-" + std::to_string(delay) + ".png");
        capture.CaptureNextFrame(shot);
        for (int f = 1; f <= 5; ++f) {
            Frames(1);
            // A delay of 0 stands for never. With 3 the file must be missing after frames 1 and 2
            // and present after frames 3 to 5.
            EXPECT_EQ(std::filesystem::exists(shot), delay > 0 && f >= delay) << delay << " frame " << f;
        }
        if (delay > 0) {
            // A PNG file begins with a byte that is not a letter, followed by the letters PNG, so
            // the comparison starts at index 1.
            EXPECT_EQ(engine::ReadWholeFile(shot).value_or("").substr(1, 3), "PNG");
        }
    }
}

}  // namespace
