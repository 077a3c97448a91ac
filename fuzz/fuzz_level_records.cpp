// Feeds arbitrary bytes to the readers of progress records: as the content of a progress file (every 50-byte
// slot read as a record), as a stored record text with its check field, and as the digest file beside the progress
// file. None may crash, and whatever a reader accepts must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/state/GlobalHelper.h"
#include "game/state/LevelProgressFile.h"
#include "game/state/LevelRecord.h"
#include "game/state/ProgressDigests.h"

namespace {

void ExpectRoundTrip(const LevelRecord& record) {
    std::string text = FormatLevelRecord(record);
    if (RecordFromParts(SplitAtCommas(text)) != record) std::abort();
}

GlobalHelper& StoredFormHelper() {
    static GlobalHelper* helper = [] {
        engine::log::SetEcho(false);
        auto& h = engine::CreateObject("GlobalHelper").AddComponent<GlobalHelper>();
        h.useLevelFile = false;
        return &h;
    }();
    return *helper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    for (std::size_t offset = 0; offset < bytes.size(); offset += LevelProgressFile::kSlotBytes) {
        auto record = RecordFromParts(SplitAtCommas(bytes.substr(offset, LevelProgressFile::kSlotBytes)));
        if (record) ExpectRoundTrip(*record);
    }

    if (auto digests = ParseProgressDigests(bytes)) {
        auto again = ParseProgressDigests(FormatProgressDigests(*digests));
        if (!again || again->current != digests->current || again->previous != digests->previous) std::abort();
    }

    StoredFormHelper();
    engine::Settings::SetString("DATA:LEVEL:0", bytes);
    LevelRecord stored = GlobalHelper::LoadLevelRecord(0);
    if (stored != kDefaultLevelRecord) {
        ExpectRoundTrip(stored);
        // Only a text that carries its own check field is accepted.
        std::string text = FormatLevelRecord(stored);
        if (bytes.substr(0, text.size()) != text) std::abort();
    }
    return 0;
}
