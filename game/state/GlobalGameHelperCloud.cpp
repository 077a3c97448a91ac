// GlobalGameHelper: the merge of the cloud copy of the progress into the local one, and the pushes to it.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "engine/text/StrictParse.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"
#include "game/state/GlobalMarketHelper.h"
#include "game/state/LevelRecord.h"

namespace {

using engine::Settings;

constexpr const char* kStickUnlockedKey = "StickUnlocked";
constexpr const char* kWorldMaxKey = "WorldMax";
// The outer commas matter: each id stands between two commas, so a search for ",1," cannot hit the
// 1 in ",11,".
constexpr const char* kDefaultUnlocked = ",0,";

// `local` with every stick of the cloud list it lacks appended as "id,". Entries that are no stick of the game
// are skipped.
std::string WithCloudSticks(std::string local, const std::string& cloud) {
    // With 30 sticks, local ",0," and cloud ",0,3,99," give ",0,3,": 0 is already there, 3 is
    // appended and 99 is logged and skipped.
    for (std::string_view entry : SplitAtCommas(cloud)) {
        // Blank pieces, such as those outside the first and last comma, are normal and get no
        // warning.
        if (entry.empty()) continue;
        std::optional<int> id = engine::text::ParseInt(entry);
        if (!id || *id < 0 || *id >= GlobalGameHelper::stickCount) {
            engine::log::Warn("cloud progress: '{}' is no stick of the game; skipped", entry);
            continue;
        }
        const std::string text = std::to_string(*id);
        // The search runs on the growing text, so an id that the cloud lists twice is still
        // appended once.
        if (local.find("," + text + ",") == std::string::npos) local += text + ",";
    }
    return local;
}

// The cloud's highest world, 0 when it holds none or none that can be read.
int CloudWorldMax() {
    const std::string text = GlobalMarketHelper::CloudGet(kWorldMaxKey);
    if (text.empty()) return 0;
    std::optional<int> value = engine::text::ParseInt(text);
    if (!value) {
        engine::log::Warn("cloud progress: highest world '{}' is not a number; skipped", text);
        return 0;
    }
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed.
    int clamped = std::clamp(*value, 0, std::max(GlobalGameHelper::highestWorldIndex, 0));
    if (clamped != *value) engine::log::Warn("cloud progress: highest world {} taken as {}", *value, clamped);
    return clamped;
}

// The cloud's highest level of `world` from its part of the level list, when it is one the world has.
std::optional<int> CloudLevel(int world, std::string_view part) {
    std::optional<int> level = engine::text::ParseInt(part);
    // One level past the count is accepted: in a world of 100 levels 101 passes and 102 is
    // skipped. The sum is made in 64 bits so that a huge count cannot overflow.
    long long highest = static_cast<long long>(GlobalGameHelper::WorldLevelCount(world)) + 1;
    if (!level || *level < 1 || *level > highest) {
        engine::log::Warn("cloud progress: level '{}' of world {} is not one the world has; skipped", part, world);
        return std::nullopt;
    }
    return level;
}

}  // namespace

int GlobalGameHelper::WorldLevelCount(int world) {
    if (worldLevelCount) return worldLevelCount(world);
    return levelCap;
}

int GlobalGameHelper::LastShownWorld() {
    // A stored 0 shows worlds 0 and 1; a stored 5 with highestWorldIndex 2 stops at 2. The
    // addition is done in 64 bits because the stored value may be the largest int.
    long long next = static_cast<long long>(Settings::GetInt(kWorldMaxKey, 0)) + 1;
    return static_cast<int>(std::clamp<long long>(next, 0, std::max(highestWorldIndex, 0)));
}

// The order of the steps matters. The highest world is raised before the last shown world is
// computed, so worlds newly opened by the cloud take part in the level merge and in the total.
void GlobalGameHelper::MergeCloudProgress() {
    // 1. the sticks
    const std::string cloudSticks = GlobalMarketHelper::CloudGet(kCloudSticksKey);
    // An empty answer from the cloud leaves the stored list untouched.
    if (!cloudSticks.empty())
        Settings::SetString(kStickUnlockedKey,
                            WithCloudSticks(Settings::GetString(kStickUnlockedKey, kDefaultUnlocked), cloudSticks));
    // 2. the highest world
    int cloudWorldMax = CloudWorldMax();
    if (Settings::GetInt(kWorldMaxKey, 0) < cloudWorldMax) Settings::SetInt(kWorldMaxKey, cloudWorldMax);
    // 3. the levels, raised where the cloud is ahead; saved as one batch
    const int last = LastShownWorld();
    const std::string cloudLevels = GlobalMarketHelper::CloudGet(kCloudLevelsKey);
    bool changed = false;
    if (!cloudLevels.empty()) {
        std::vector<std::string_view> parts = SplitAtCommas(cloudLevels);
        // The position in the list is the world number. Worlds past the end of a short list keep
        // their local records, and entries past the last shown world are not read.
        for (int h = 0; h <= last && h < static_cast<int>(parts.size()); ++h) {
            // A blank entry still uses up its position: "12,,5" speaks of worlds 0 and 2 and
            // leaves world 1 as it is.
            if (parts[static_cast<std::size_t>(h)].empty()) continue;
            std::optional<int> level = CloudLevel(h, parts[static_cast<std::size_t>(h)]);
            if (!level) continue;
            LevelRecord record = GlobalHelper::LoadLevelRecord(h);
            if (record[1] >= *level) continue;
            // Just the highest level is replaced; the record's other two fields are written back
            // as loaded. The final 0 puts off the digest until the whole batch is done.
            GlobalHelper::SaveLevelRecord(h, record[0], *level, record[2], 0);
            changed = true;
        }
    }
    // Without this call the levels raised above would stay in memory when the progress file is in
    // use.
    if (changed) GlobalHelper::UpdateLevelDataHash();
    // 4. and 5. every shown world counts once
    long long sum = 0;
    // A world's highest level less one is what it adds, so an untouched world adds 0. Highest
    // levels 12, 1 and 5 make 11 + 0 + 4 = 15. Summing afresh means that repeated merges cannot
    // count a level twice.
    for (int w = 0; w <= last; ++w) sum += GlobalHelper::LoadLevelRecord(w)[1] - 1;
    Settings::SetInt(kTotalLevelKey, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                            std::numeric_limits<int>::max())));
    Settings::Save();
}

void GlobalGameHelper::PushCloudProgress(int kind) {
    switch (kind) {
        case 0:
            // Sends the union of both lists, so sticks of the game that were unlocked elsewhere
            // and are so far known to the cloud alone are not lost by the overwrite.
            GlobalMarketHelper::CloudSet(kCloudSticksKey,
                                         WithCloudSticks(Settings::GetString(kStickUnlockedKey, kDefaultUnlocked),
                                                         GlobalMarketHelper::CloudGet(kCloudSticksKey)));
            break;
        case 1: {
            int stored = Settings::GetInt(kWorldMaxKey, 0);
            // Written when the local value is ahead, so a device that lags behind cannot lower the
            // cloud's. A missing or unreadable cloud value counts as 0.
            if (CloudWorldMax() < stored) GlobalMarketHelper::CloudSet(kCloudWorldMaxKey, std::to_string(stored));
            break;
        }
        case 2: {
            // Merging first lifts the local levels of the shown worlds to the cloud's valid ones,
            // so the list sent below does not set them back. It also means that this push changes
            // local settings.
            MergeCloudProgress();
            std::string text;
            // One entry for each shown world, in world order, as the merge reads them: highest
            // levels 12 and 5 become "12,5,".
            for (int b = 0, last = LastShownWorld(); b <= last; ++b)
                text += std::to_string(GlobalHelper::LoadLevelRecord(b)[1]) + ",";
            GlobalMarketHelper::CloudSet(kCloudLevelsKey, text);
            break;
        }
        default: break;
    }
}
