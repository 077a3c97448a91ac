/*
 * Keeps one process-wide service pointer that Adverts() reads at each call, so a reference kept
 * from earlier does not follow a later SetAdverts().
 */
#include "engine/platform/AdvertService.h"

namespace engine::platform {
namespace {

NullAdvertService& NullService() {
    static NullAdvertService service;
    return service;
}

AdvertService*& Installed() {
    static AdvertService* service = nullptr;
    return service;
}

}  // namespace

AdvertService& Adverts() {
    AdvertService* s = Installed();
    return s ? *s : NullService();
}

void SetAdverts(AdvertService* service) { Installed() = service; }

}  // namespace engine::platform
