/*
 * Serves the screenshot request held in GlobalHelper::screenshotRequest, where a negative value
 * means none. The after-render hook starts a routine that asks for the next frame's picture and
 * checks once a frame whether the file has appeared; request 1 then goes on to sharing. The
 * request is cleared on success or after the last failed try, so one that timed out is picked up
 * by the hook again.
 */
#include "game/state/ScreenShot.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameCapture.h"
#include "engine/platform/PlatformProfile.h"
#include "engine/store/DataFolder.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"

namespace {

bool InEditor() { return engine::platform::PlatformProfile::Current() == engine::platform::Platform::Editor; }

bool Exists(const std::filesystem::path& p) {
    // With the error code a failed lookup does not throw; it counts as no file.
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

}  // namespace

void ScreenShot::Start() {
    hook_ = engine::Eng().AddHook(engine::FramePhase::AfterRender, [this] { AfterRender(); });
}

void ScreenShot::OnDestroy() {
    // The hook's lambda holds this object's pointer, so the hook must not outlive the object.
    if (hook_) engine::Eng().RemoveHook(hook_);
    hook_ = 0;
}

bool ScreenShot::Capturing() {
    ScreenShot* s = statics_.capturing.Get();
    // The shared entry is not cleared when a capture ends, so the routine itself is asked whether
    // it still runs.
    return s && !s->IsDestroyed() && s->IsRoutineRunning(s->routine_);
}

void ScreenShot::AfterRender() {
    if (GlobalHelper::screenshotRequest < 0 || Capturing() || IsDestroyed()) return;
    if (!gameObject().ActiveInHierarchy()) return;
    statics_.capturing = this;
    routine_ = StartRoutine(CaptureRoutine());
}

std::filesystem::path ScreenShot::CapturePath(int request) {
    const std::filesystem::path data = engine::DataFolder::Path();
    if (request == 2) {
        // The counter moves on at each call, so a retry takes a new name: from 4, the first try
        // writes ScreenShot_5.png and the next ScreenShot_6.png.
        GlobalHelper::screenshotCounter += 1;
        return data / ".." / ("ScreenShot_" + std::to_string(GlobalHelper::screenshotCounter) + ".png");
    }
    if (InEditor()) return data / ".." / "ScreenShot_0.png";
    return data / kFileName;
}

engine::Routine ScreenShot::CaptureRoutine() {
    // Copied because the shared field can change while the routine waits; path and sharing both
    // follow this copy.
    const int request = GlobalHelper::screenshotRequest;
    if (request < 0) co_return;
    const std::filesystem::path path = CapturePath(request);
    std::error_code ec;
    // The file's appearance is the sign of success, so a leftover picture would end the wait at
    // once with old content.
    std::filesystem::remove(path, ec);
    engine::platform::FrameCaptures().CaptureNextFrame(path);
    const double start = engine::Time::UnscaledNow();
    while (true) {
        if (Exists(path)) {
            engine::log::Info("screenshot: {}", path.string());
            GlobalHelper::screenshotRequest = -1;
            statics_.attempts = 0;
            if (request == 1) {
                if (GlobalHelper* helper = GlobalHelper::Instance.Get())
                    helper->StartRoutine(ShareRoutine(std::nullopt, std::nullopt));
                else
                    StartRoutine(ShareRoutine(std::nullopt, std::nullopt));
            }
            co_return;
        }
        if (engine::Time::UnscaledNow() - start > kCaptureSeconds) {
            // The count is static because each try is a new routine; it adds up across them until
            // a success or the last try resets it.
            statics_.attempts += 1;
            if (statics_.attempts >= kCaptureAttempts) {
                engine::log::Warn("screenshot: no picture after {} tries; the request is dropped", statics_.attempts);
                GlobalHelper::screenshotRequest = -1;
                statics_.attempts = 0;
            }
            // Otherwise the request stays, and the next drawn frame starts a new capture.
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine ShareRoutine(std::optional<std::string> text, std::optional<std::string> imagePath) {
    co_await engine::NextFrame{};
    std::string image = imagePath.value_or("");
    // An empty path is treated like a missing one. The default must name the same file CapturePath
    // gives for requests other than 2.
    if (image.empty()) {
        const std::filesystem::path data = engine::DataFolder::Path();
        image = (InEditor() ? data / ".." / "ScreenShot_0.png" : data / ScreenShot::kFileName).string();
    }
    // A given text is used even when empty; only nullopt brings in the game name and store
    // address.
    std::string message =
        text ? *text : GlobalGameHelper::GetLocalizedGameName() + " " + GlobalGameHelper::GetStoreUrl();
    ShareContent(message, image, "");
}

engine::platform::ShareIntent BuildShareIntent(const std::string& message, const std::string& imagePath,
                                               const std::string& chooserTitle) {
    engine::platform::ShareIntent intent;
    intent.action = "ACTION_SEND";
    if (!imagePath.empty()) {
        intent.stream = "file://" + imagePath;
        intent.type = "image/png";
    } else {
        intent.type = "text/plain";
    }
    intent.text = message;
    intent.chooserTitle = chooserTitle;
    return intent;
}

void ShareContent(const std::string& message, const std::string& imagePath, const std::string& chooserTitle) {
    if (InEditor()) return;
    engine::platform::Shares().Share(BuildShareIntent(message, imagePath, chooserTitle));
}
