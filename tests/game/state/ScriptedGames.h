/*
 * Answers from two flags and drops the scores, progress and cloud values it is sent, so nothing
 * sent changes a later answer.
 */
#pragma once
// A games service whose presence and sign-in a test sets; its cloud holds nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/GamesService.h"

struct ScriptedGames final : engine::platform::GamesService {
    bool available = true;
    bool signedIn = true;

    bool IsAvailable() override { return available; }
    bool IsAuthenticated() override { return available && signedIn; }
    // Reports the present state without changing it, and does so before returning; done must hold
    // a callable.
    void Authenticate(std::function<void(bool)> done) override { done(IsAuthenticated()); }
    void ReportScore(const std::string&, std::int64_t) override {}
    void ReportProgress(const std::string&, double) override {}
    void ShowLeaderboards() override {}
    std::string CloudGet(const std::string&) override { return {}; }
    void CloudSet(const std::string&, const std::string&) override {}
};
