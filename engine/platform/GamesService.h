#pragma once
// The platform's games service: sign-in, leaderboards, achievements and a small key-value cloud store. The service
// in use is reached through Games(); until a platform sets one, the null service stands for "no games service":
// nobody is ever signed in, sign-in fails at once, reports are dropped and the cloud holds nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace engine::platform {

class GamesService {
public:
    virtual ~GamesService() = default;

    // Whether the service exists on this device at all (a phone without the vendor's services answers false).
    virtual bool IsAvailable() = 0;
    virtual bool IsAuthenticated() = 0;
    // Starts sign-in; `done` is called once on the main thread with the outcome.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void ShowLeaderboards() = 0;

    // The empty text means nothing is stored under the key.
    virtual std::string CloudGet(const std::string& key) = 0;
    virtual void CloudSet(const std::string& key, const std::string& value) = 0;
};

class NullGamesService final : public GamesService {
public:
    bool IsAvailable() override { return false; }
    bool IsAuthenticated() override { return false; }
    void Authenticate(std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void ReportScore(const std::string&, std::int64_t) override {}
    void ReportProgress(const std::string&, double) override {}
    void ShowLeaderboards() override {}
    std::string CloudGet(const std::string&) override { return {}; }
    void CloudSet(const std::string&, const std::string&) override {}
};

// The service in use. Never null.
GamesService& Games();
// Installs a service the caller keeps alive while it is installed; nullptr returns to the null service.
void SetGames(GamesService* service);

}  // namespace engine::platform
