/*
 * Turns each share into numbered files in one folder. Share makes the folder, takes the next free
 * number, copies the picture if the intent names one, and writes the text record last, so the
 * record's picture field names only a copy that was really made.
 */
#include "engine/standin/FolderShareSink.h"

#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileRead.h"

namespace engine::standin {
namespace {

constexpr std::string_view kFileScheme = "file://";
// A screenshot is a few megabytes at most; anything larger is not one.
constexpr std::size_t kMaxPictureBytes = 64u << 20;

// Gaps are not filled: with share-2.txt and share-12.txt the next number is 13. A folder that
// cannot be listed gives 1.
int NextNumber(const std::filesystem::path& folder) {
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with("share-") || !name.ends_with(".txt")) continue;
        try {
            // stoi stops at the dot, so "12.txt" reads as 12; a name without a number throws and
            // is skipped.
            highest = std::max(highest, std::stoi(name.substr(6)));
        } catch (...) {}
    }
    return highest + 1;
}

}  // namespace

FolderShareSink::FolderShareSink(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FolderShareSink::Folder() const {
    // The default is worked out on each call, not fixed at construction.
    return folder_.empty() ? DataFolder::Path() / "shared" : folder_;
}

void FolderShareSink::Share(const platform::ShareIntent& intent) {
    const std::filesystem::path folder = Folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        log::Warn("share: cannot make {}: {}", folder.string(), ec.message());
        return;
    }
    const int n = NextNumber(folder);
    std::string picture;
    // A stream without the scheme, such as an empty one, has no picture to copy. A failed copy is
    // only logged, and the record is still written with an empty picture field.
    if (std::string_view stream = intent.stream; stream.starts_with(kFileScheme)) {
        const std::filesystem::path source(std::string(stream.substr(kFileScheme.size())));
        const std::filesystem::path copy = folder / fmt::format("share-{}.png", n);
        // Only a picture the game wrote itself: a regular file of a picture's size.
        if (auto bytes = ReadWholeFile(source, kMaxPictureBytes); bytes && WriteFileAtomic(copy, *bytes)) {
            picture = copy.string();
        } else {
            log::Warn("share: the picture {} could not be read", source.string());
        }
    }
    const std::filesystem::path record = folder / fmt::format("share-{}.txt", n);
    std::string body =
        fmt::format("action: {}\ntype: {}\nstream: {}\npicture: {}\nchooser: {}\ntext: {}\n", intent.action,
                    intent.type, intent.stream, picture, intent.chooserTitle, intent.text);
    std::string error;
    if (!WriteFileAtomic(record, body, &error)) {
        log::Warn("share: cannot write {}: {}", record.string(), error);
        return;
    }
    log::Info("share: written to {}{}", record.string(), picture.empty() ? "" : " with " + picture);
}

}  // namespace engine::standin
