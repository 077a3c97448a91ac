#pragma once
// The platform services of a run on this machine, chosen by the platform profile and installed while this object
// lives: the advert stand-in (none on the phone profiles, whose services this machine lacks), the share folder,
// and the link opener and screenshot of a window run (xdg-open; the window installs its own capture) or of a
// headless run (recorded links; placeholder pictures).
#include <memory>

#include "engine/standin/AdvertStandIn.h"
#include "engine/standin/FolderShareSink.h"
#include "engine/standin/LinkOpeners.h"
#include "engine/standin/PlaceholderCapture.h"

namespace engine::standin {

struct LocalServiceOptions {
    bool window = false;
    bool adverts = true;         // false: the null advert service, as a build without adverts
    int captureDelayFrames = 2;  // headless: frames until a screenshot is written; 0 never writes
    AdvertStandInTimes advertTimes;
};

class LocalServices {
public:
    explicit LocalServices(const LocalServiceOptions& options);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    AdvertStandIn* Adverts() { return adverts_.get(); }

private:
    std::unique_ptr<AdvertStandIn> adverts_;
    std::unique_ptr<platform::ShareSink> shares_;
    std::unique_ptr<platform::LinkOpener> links_;
    std::unique_ptr<platform::FrameCapture> capture_;
};

}  // namespace engine::standin
