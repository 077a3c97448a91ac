#pragma once
// The screenshot of the game screen. It sits on a camera; after each frame is drawn, while
// GlobalHelper::screenshotRequest is 0 or more and no capture is under way, it starts the capture routine:
//
//   request 1  capture "ScreenShot.png" into the data folder, then share it with the game's name and store link
//   request 2  a numbered capture beside the data folder ("../ScreenShot_<counter>.png")
//   other >= 0 capture only (the development tools write "../ScreenShot_0.png")
//
// The old picture is deleted first, so the new one is known by its appearing. The request is cleared once it
// appears; a capture that has not appeared after kCaptureSeconds is asked for again on the next frame, at most
// kCaptureAttempts times in all, then the request is dropped with a log line. Exactly one share per request.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/ShareSink.h"

class ScreenShot;

struct ScreenShotStatics {
    engine::Ref<ScreenShot> capturing;  // the component whose capture routine is under way
    int attempts = 0;                   // captures of the current request that timed out

    bool operator==(const ScreenShotStatics&) const = default;
};

class ScreenShot : public engine::Component {
    static inline ScreenShotStatics statics_;

public:
    static constexpr float kCaptureSeconds = 5.0f;
    static constexpr int kCaptureAttempts = 3;
    static constexpr const char* kFileName = "ScreenShot.png";

    static void ResetStatics() { statics_ = ScreenShotStatics{}; }
    static const ScreenShotStatics& Statics() { return statics_; }

    void Start() override;
    void OnDestroy() override;

    // The picture a request captures to (the counter moves on for request 2).
    static std::filesystem::path CapturePath(int request);
    // Whether a capture routine is under way.
    static bool Capturing();

private:
    void AfterRender();
    engine::Routine CaptureRoutine();
    int hook_ = 0;
    engine::RoutineId routine_ = 0;
};

// The share: after one frame, the text (none: the game's name and its store link) and the picture (none or
// empty: the screenshot) go to ShareContent.
engine::Routine ShareRoutine(std::optional<std::string> text, std::optional<std::string> imagePath);
// The intent of a share: "image/png" with the picture as a file:// stream, else "text/plain" with no stream.
engine::platform::ShareIntent BuildShareIntent(const std::string& message, const std::string& imagePath,
                                               const std::string& chooserTitle);
// Hands the text and picture to the platform's share (nothing in the development tools).
void ShareContent(const std::string& message, const std::string& imagePath, const std::string& chooserTitle);
