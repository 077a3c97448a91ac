#pragma once
// The one network session the session fuzz targets feed, made once per process with a round controller in
// two-player play beside it (so the session handles what it is given instead of discarding it).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/net/TavikP2PNet.h"
#include "game/play/PlayerController.h"

inline net::TavikP2PNet& FuzzNetSession() {
    static net::TavikP2PNet* session = [] {
        engine::log::SetEcho(false);
        auto& round = engine::CreateObject("PlayerController").AddComponent<PlayerController>();
        round.SetEnabled(false);
        round.versusMode = 1;
        return &engine::CreateObject("TavikP2PNet").AddComponent<net::TavikP2PNet>();
    }();
    return *session;
}
