#include "game/net/NetRaceHooks.h"

#include "engine/core/Log.h"

namespace net {

namespace {
AbsentNetRaceHooks absent;
NetRaceHooks* installed = nullptr;
}  // namespace

void AbsentNetRaceHooks::OnMatchStart() { engine::log::Warn("versus race not available: match start"); }
void AbsentNetRaceHooks::OnPeerMessage(const std::string& message, int peerIndex) {
    // Only the three-character code is logged, not the payload.
    engine::log::Info("versus race not available: peer {} message {}", peerIndex, message.substr(0, 3));
}
void AbsentNetRaceHooks::ShowRoomCode(const std::string& code) {
    engine::log::Info("versus screen not available: room code {}", code);
}

NetRaceHooks& NetRaceHooks::Current() { return installed ? *installed : absent; }

void NetRaceHooks::Set(NetRaceHooks* hooks) { installed = hooks; }

}  // namespace net
