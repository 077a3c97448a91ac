/*
 * Picks and owns the services for this run, then installs them as raw pointers in the platform's
 * global slots.
 */
#include "engine/standin/LocalServices.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformProfile.h"

namespace engine::standin {

LocalServices::LocalServices(const LocalServiceOptions& options) {
    using platform::Platform;
    // Read once: changing the profile later does not change the services.
    Platform profile = platform::PlatformProfile::Current();
    if (!options.adverts)
        log::Info("adverts: none in this run");
    else if (profile == Platform::PhoneA || profile == Platform::PhoneB)
        log::Info("adverts: the phone profile's service is not on this machine; no adverts");
    else
        adverts_ = std::make_unique<AdvertStandIn>(options.advertTimes);
    shares_ = std::make_unique<FolderShareSink>();
    if (options.window)
        links_ = std::make_unique<XdgLinkOpener>();
    else
        links_ = std::make_unique<RecordingLinkOpener>();
    // A window run leaves this null, so neither the constructor nor the destructor touches the
    // capture slot.
    if (!options.window) capture_ = std::make_unique<PlaceholderCapture>(options.captureDelayFrames);

    if (adverts_) platform::SetAdverts(adverts_.get());
    platform::SetShares(shares_.get());
    platform::SetLinks(links_.get());
    if (capture_) platform::SetFrameCaptures(capture_.get());
}

// The body runs before the members are destroyed, so the slots are cleared while the services
// still exist.
LocalServices::~LocalServices() {
    if (adverts_) platform::SetAdverts(nullptr);
    platform::SetShares(nullptr);
    platform::SetLinks(nullptr);
    if (capture_) platform::SetFrameCaptures(nullptr);
}

}  // namespace engine::standin
