// The screenshot's capture routine against a fake capture whose picture appears some frames after the request,
// or never, and the share it hands on.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/FrameCapture.h"
#include "engine/platform/ShareSink.h"
#include "game/state/ScreenShot.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::ShareIntent;

// Writes the picture `delay` frames after a request; 0 never writes.
struct FakeCapture final : engine::platform::FrameCapture {
    int delay = 2;
    std::vector<fs::path> requests;
    std::optional<fs::path> pending;
    int left = 0;
    void CaptureNextFrame(const fs::path& path) override {
        requests.push_back(path);
        pending = path;
        left = delay;
    }
    void AfterFrame() {
        // With a delay of 2, the first frame lowers left to 1 and returns, and the second brings
        // it to 0 and writes the picture. Clearing pending afterwards makes each request write
        // once.
        if (!pending || delay <= 0 || --left > 0) return;
        std::ofstream(*pending) << "png";
        pending.reset();
    }
};

struct RecordingShares final : engine::platform::ShareSink {
    std::vector<ShareIntent> shared;
    void Share(const ShareIntent& intent) override { shared.push_back(intent); }
};

class Screenshots : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        engine::platform::SetFrameCaptures(&capture);
        engine::platform::SetShares(&shares);
        // The fake writes after rendering, so a picture shows up between frames, as a real
        // capture's would, and never inside the request itself.
        hook = E().AddHook(engine::FramePhase::AfterRender, [this] { capture.AfterFrame(); });
        engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        engine::CreateObject("MainCamera").AddComponent<ScreenShot>();
        Frames(1);
    }
    void TearDown() override {
        // The hook holds this fixture, and the two services are its members. All three are
        // detached before the base tears down, so nothing can reach them once the fixture is gone.
        E().RemoveHook(hook);
        engine::platform::SetFrameCaptures(nullptr);
        engine::platform::SetShares(nullptr);
        StateTest::TearDown();
    }
    // The extra frame covers the fraction the cast drops, so at least the wanted time passes: 1
    // second runs 61 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1, 1.0f / 60.0f); }
    fs::path Shot() const { return dir / "ScreenShot.png"; }

    FakeCapture capture;
    RecordingShares shares;
    int hook = 0;
};

TEST_F(Screenshots, ACaptureThatAppearsIsSharedOnceAndClearsTheRequest) {
    for (int delay : {1, 3, 30}) {
        shares.shared.clear();
        capture.requests.clear();
        // A picture from an earlier request must not be taken for the new one, so each round
        // begins with an old file in place.
        std::ofstream(Shot()) << "old";
        GlobalHelper::screenshotRequest = 1;
        Frames(1);
        EXPECT_FALSE(fs::exists(Shot())) << "the old picture goes before the new capture";
        capture.delay = delay;
        // Setting left as well as delay makes the new wait hold whether or not the request has
        // already reached the fake.
        capture.left = delay;
        Seconds(1.0f);
        EXPECT_EQ(GlobalHelper::screenshotRequest, -1) << delay;
        ASSERT_EQ(shares.shared.size(), 1u) << delay;
        EXPECT_EQ(shares.shared[0].stream, "file://" + Shot().string());
        EXPECT_EQ(shares.shared[0].text,
                  GlobalGameHelper::GetLocalizedGameName() + " " + GlobalGameHelper::GetStoreUrl());
        EXPECT_EQ(capture.requests.size(), 1u) << "one capture at a time";
    }
}

TEST_F(Screenshots, ACaptureThatNeverAppearsIsAskedForThreeTimesThenDropped) {
    capture.delay = 0;
    GlobalHelper::screenshotRequest = 1;
    Frames(1);
    // Half a second past the first time limit, the second request is out and still waiting, so the
    // request value has not been cleared yet.
    Seconds(ScreenShot::kCaptureSeconds + 0.5f);
    EXPECT_EQ(capture.requests.size(), 2u) << "a timed-out capture is asked for again";
    EXPECT_EQ(GlobalHelper::screenshotRequest, 1);
    // Two more limits let the second and the third try run out. The third is the last: the request
    // goes to -1 and nothing is shared.
    Seconds(2 * ScreenShot::kCaptureSeconds + 0.5f);
    EXPECT_EQ(capture.requests.size(), 3u);
    EXPECT_EQ(GlobalHelper::screenshotRequest, -1);
    EXPECT_TRUE(shares.shared.empty());
    Seconds(ScreenShot::kCaptureSeconds + 1.0f);
    EXPECT_EQ(capture.requests.size(), 3u) << "nothing more once dropped";
}

TEST_F(Screenshots, NumberedAndPlainCapturesGoWhereTheirRequestSays) {
    capture.delay = 1;
    // A request of 2 takes the next number each time, giving 1 and then 2, while 0 writes to the
    // plain name.
    for (int request : {2, 2, 0}) {
        GlobalHelper::screenshotRequest = request;
        Seconds(0.2f);
    }
    ASSERT_EQ(capture.requests.size(), 3u);
    EXPECT_EQ(capture.requests[0], dir / ".." / "ScreenShot_1.png");
    EXPECT_EQ(capture.requests[1], dir / ".." / "ScreenShot_2.png");
    EXPECT_EQ(capture.requests[2], Shot());
    EXPECT_TRUE(shares.shared.empty()) << "only a request of 1 shares";
    // The numbered pictures are written to the folder above dir, so they are removed by hand here.
    for (int n : {1, 2}) fs::remove(dir / ".." / ("ScreenShot_" + std::to_string(n) + ".png"));
}

TEST(ShareIntents, TheTypeAndStreamFollowThePicture) {
    struct Case {
        const char* image;
        const char* type;
        const char* stream;
    };
    // An absolute path already begins with a slash, which gives three after "file:". With no
    // picture, the intent falls back to plain text and an empty stream.
    for (auto c :
         {Case{"/data/ScreenShot.png", "image/png", "file:///data/ScreenShot.png"}, Case{"", "text/plain", ""}}) {
        ShareIntent intent = BuildShareIntent("Tavik https://tavik.example/store", c.image, "Share");
        EXPECT_EQ(intent, (ShareIntent{"ACTION_SEND", c.type, c.stream, "Tavik https://tavik.example/store", "Share"}))
            << c.image;
    }
}

TEST_F(Screenshots, TheDevelopmentToolsShareNothing) {
    engine::platform::PlatformProfile::Set(engine::platform::Platform::Editor);
    ShareContent("text", "", "");
    EXPECT_TRUE(shares.shared.empty());
    // The same call on another platform does share, which shows that the editor profile alone held
    // the first one back.
    engine::platform::PlatformProfile::Set(engine::platform::Platform::Desktop);
    ShareContent("text", "", "");
    EXPECT_EQ(shares.shared.size(), 1u);
}

}  // namespace
