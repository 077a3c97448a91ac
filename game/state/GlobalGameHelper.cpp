/*
 * Computes prices and screen metrics, fits the camera to the screen's shape and reads store links
 * and reward values from the configuration. Start fills the class-wide metrics once from the main
 * camera, which is looked up through a callback on each use and may be absent. FitCameraToAspect
 * does not use those metrics but reads the screen size anew on each call. Update runs down the
 * frame counter that other code sets to hold off input.
 */
#include "game/state/GlobalGameHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformProfile.h"
#include "game/state/KeepFirstInstance.h"
#include "game/state/TavikGlobalConfig.h"

namespace {

// Aspects here are width over height, so a taller screen has the smaller number: about 0.462 here
// against 0.75 for 3:4.
constexpr float kTallestAspect = 1125.0f / 2436.0f;
constexpr float kWideAspect = 0.75f;

}  // namespace

CameraLens* GlobalGameHelper::MainCamera() { return mainCameraLens ? mainCameraLens() : nullptr; }

void GlobalGameHelper::Awake() { ClaimFirstInstance(Instance, *this); }

void GlobalGameHelper::Start() {
    CameraLens* camera = MainCamera();
    float width = camera ? camera->PixelWidth() : static_cast<float>(engine::Screen::Width());
    float height = camera ? camera->PixelHeight() : static_cast<float>(engine::Screen::Height());
    // The negated comparisons also catch NaN. Leaving before the first assignment keeps the old
    // metrics as a matching set and avoids dividing by a zero width below.
    if (!(width > 0) || !(height > 0)) {
        engine::log::Warn("screen metrics: the main camera has no pixel size ({} x {}); metrics kept", width, height);
        return;
    }
    screenHeight = height;
    halfScreenHeight = height / 2;
    screenWidth = width;
    halfScreenWidth = width / 2;
    // The reference width is fixed and the height follows the screen's shape: 1125 x 2436 pixels
    // give 2436 / 1125 x 1024, about 2217 reference units.
    referenceHeight = screenHeight / screenWidth * referenceWidth;
    halfReferenceHeight = referenceHeight / 2;
    pixelToReference = 1024.0f / screenWidth;
}

void GlobalGameHelper::Update() {
    ReclaimEmptyInstance(Instance, *this);
    if (busyFrames > 0) busyFrames -= 1;
}

int GlobalGameHelper::StickPrice(int n) {
    float k = static_cast<float>(stickCount);
    float x = static_cast<float>(n);
    // With 30 sticks, n = 1 gives floor(10 x 59 / 30 + 20) = 39 and n = 4 gives 94; n = 5 would
    // give 111 and is capped at 100. The negated test below also turns a NaN, as from n = 0 with
    // no sticks, into 100.
    float price = std::floor(x * 10.0f * (2.0f * k - x) / k + 20.0f);
    // Kept inside the int range, so an id far outside the characters cannot make the conversion undefined.
    if (!(price < 100.0f)) return 100;
    return static_cast<int>(std::max(price, -1.0e9f));
}

float GlobalGameHelper::FitCameraToAspect(float size, float tallSize, int mode) {
    CameraLens* camera = MainCamera();
    if (size < 0.001f && camera) size = mode == 1 ? camera->FieldOfView() : camera->OrthographicSize();
    auto width = static_cast<float>(engine::Screen::Width());
    auto height = static_cast<float>(engine::Screen::Height());
    if (!(height > 0)) return size;
    float aspect = width / height;
    if (aspect > kWideAspect) return size;
    float target = tallSize == -1.0f ? size * 1.624f : tallSize;
    // Linear between the two aspects: 0 at 3:4, 1 at the tallest. Size 5 with the default target
    // 8.12 on a 9:16 screen (0.5625) has the share 0.1875 / 0.288 = 0.65 and becomes about 7.03.
    size = size + (target - size) * (aspect - kWideAspect) / (kTallestAspect - kWideAspect);
    if (camera) {
        if (mode == 1)
            camera->SetFieldOfView(size);
        else
            camera->SetOrthographicSize(size);
    }
    return size;
}

void GlobalGameHelper::SetupMainCamera(int mode) {
    if (mode != 1) return;
    CameraLens* camera = MainCamera();
    if (!camera) return;
    engine::Transform& placement = camera->Placement();
    placement.SetPosition({0.0f, 12.0f, 12.0f});
    // Set outright: turning by the difference of Euler angles reaches these angles only from an unrotated camera.
    placement.SetEulerAngles({30.0f, 180.0f, 0.0f});
}

std::string GlobalGameHelper::GetStoreUrl(int) {
    const auto& urls = TavikGlobalConfig::Current().storeUrls;
    std::size_t index = engine::platform::PlatformProfile::Current() == engine::platform::Platform::PhoneA ? 1 : 0;
    // With a single configured link, the Android side asks for entry 1 and ends here with the
    // empty text.
    if (index >= urls.size()) {
        engine::log::Warn("store link {} is not configured", index);
        return {};
    }
    return urls[index];
}

std::string GlobalGameHelper::GetLocalizedGameName() {
    const auto& config = TavikGlobalConfig::Current();
    return TavikGlobalConfig::LocalizedText(config.gameNames, config.defaultGameName);
}

int GlobalGameHelper::GetVideoRewardCoins() { return TavikGlobalConfig::Current().videoRewardCoins; }
