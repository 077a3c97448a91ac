/*
 * Chooses between the installed games service and a null one at each Games() call; the pointer is
 * not owned, so replacing it destroys nothing.
 */
#include "engine/platform/GamesService.h"

namespace engine::platform {
namespace {

NullGamesService& NullService() {
    static NullGamesService service;
    return service;
}

GamesService*& Installed() {
    static GamesService* service = nullptr;
    return service;
}

}  // namespace

GamesService& Games() {
    GamesService* s = Installed();
    return s ? *s : NullService();
}

void SetGames(GamesService* service) { Installed() = service; }

}  // namespace engine::platform
