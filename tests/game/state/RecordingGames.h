#pragma once
// A games service that records what it is sent, with a cloud store in memory and switches for whether it exists
// on the device and whether the player is signed in already.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/GamesService.h"

struct RecordingGames final : engine::platform::GamesService {
    bool available = true;
    bool authenticated = true;
    bool authenticationSucceeds = true;
    int authentications = 0;
    int leaderboards = 0;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    std::vector<std::pair<std::string, double>> progress;
    std::map<std::string, std::string> cloud;
    std::vector<std::pair<std::string, std::string>> cloudSets;  // in order

    bool IsAvailable() override { return available; }
    bool IsAuthenticated() override { return authenticated; }
    void Authenticate(std::function<void(bool)> done) override {
        ++authentications;
        if (authenticationSucceeds) authenticated = true;
        if (done) done(authenticationSucceeds);
    }
    void ReportScore(const std::string& id, std::int64_t score) override { scores.emplace_back(id, score); }
    void ReportProgress(const std::string& id, double percent) override { progress.emplace_back(id, percent); }
    void ShowLeaderboards() override { ++leaderboards; }
    std::string CloudGet(const std::string& key) override {
        auto it = cloud.find(key);
        return it == cloud.end() ? std::string() : it->second;
    }
    void CloudSet(const std::string& key, const std::string& value) override {
        cloud[key] = value;
        cloudSets.emplace_back(key, value);
    }
    std::vector<std::string> KeysSet() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : cloudSets) keys.push_back(key);
        return keys;
    }
    // The scores sent, by the number at the end of each leaderboard id ("r58.l.2" is 2).
    std::vector<std::pair<int, int>> Boards() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, score] : scores)
            out.emplace_back(std::stoi(id.substr(id.rfind('.') + 1)), static_cast<int>(score));
        return out;
    }
};
