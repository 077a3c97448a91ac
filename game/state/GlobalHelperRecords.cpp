// The two forms of the world progress records: slots in the progress file (the default), or one stored setting
// per world with a check field when the scene turns the file off.
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Md5.h"
#include "engine/store/Settings.h"
#include "game/state/GlobalGameHelper.h"
#include "game/state/GlobalHelper.h"

using engine::Settings;

namespace {

// Load and save both build the key here; changing its form would leave records already stored
// under the old keys unread.
std::string StoredRecordKey(int world) { return GlobalHelper::kStoredRecordPrefix + std::to_string(world); }

}  // namespace

// The fallback is static because a reference is returned. The salt goes into every check field, so
// records written under another salt normally fail their check and load as the default.
const std::string& GlobalHelper::ActiveRecordSalt() {
    static const std::string fallback = kDefaultRecordSalt;
    return Instance ? Instance->recordSalt : fallback;
}

// With no instance alive the progress file is used.
bool GlobalHelper::UsesLevelFile() { return Instance ? Instance->useLevelFile : true; }

// The check is the first three decimal digits of the hash of text plus salt: 4081234567 gives
// "408", and 7 gives "007".
std::string GlobalHelper::RecordCheck(std::string_view text) {
    std::string salted(text);
    salted += ActiveRecordSalt();
    std::string digits = std::to_string(HashString(salted));
    // Hashes below 100 have fewer than three digits; padding on the left keeps the field three characters long.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits.substr(0, 3);
}

std::string GlobalHelper::Md5Hex(std::string_view text) { return engine::Md5Hex(text); }

// The first use opens the file, so callers need no set-up call.
LevelProgressFile& GlobalHelper::LevelFile() {
    if (!statics_.levelFile.IsOpen()) EnsureLevelFile();
    return statics_.levelFile;
}

// Opening again discards the content held in memory, so saves still waiting for a commit would be
// lost.
void GlobalHelper::EnsureLevelFile() {
    levelFilePath = FullLevelFilePath();
    statics_.levelFile.Open(levelFilePath, GlobalGameHelper::digestSalt);
}

// Only 1 clears a mismatching file. If this call is what opens an existing file, the opening has
// already run its own clearing check, whatever the argument.
bool GlobalHelper::VerifyLevelData(int clearOnMismatch) { return LevelFile().Verify(clearOnMismatch == 1); }

bool GlobalHelper::UpdateLevelDataHash() { return LevelFile().Commit(); }

LevelRecord GlobalHelper::LoadLevelRecord(int world) {
    if (!IsRecordWorld(world)) return kDefaultLevelRecord;
    if (UsesLevelFile()) return LevelFile().Load(world);

    std::string value = Settings::GetString(StoredRecordKey(world));
    auto parts = SplitAtCommas(value);
    if (parts.size() < 4) return kDefaultLevelRecord;
    std::string_view check = parts[3];
    // The text is all that precedes the check, last comma included: "3,7,2,408" is checked as
    // "3,7,2,".
    std::string_view text = std::string_view(value).substr(0, value.size() - check.size());
    if (check != RecordCheck(text)) return kDefaultLevelRecord;
    return RecordFromParts(parts).value_or(kDefaultLevelRecord);
}

// In the file form only a rehash of 1 writes to disk; any other value keeps the record in memory
// until a later commit. The settings form ignores rehash and saves at once.
bool GlobalHelper::SaveLevelRecord(int world, int current, int highest, int counter, int rehash) {
    if (!IsRecordWorld(world)) {
        engine::log::Warn("progress: world {} has no record; nothing saved", world);
        return false;
    }
    LevelRecord record{current, highest, counter};
    if (UsesLevelFile()) return LevelFile().Save(world, record, rehash == 1);

    std::string text = FormatLevelRecord(record);
    Settings::SetString(StoredRecordKey(world), text + RecordCheck(text));
    return Settings::Save();
}
