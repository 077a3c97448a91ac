#pragma once
// The two digests of the progress file, as a commit leaves them: the digest of the file being written and the
// digest of the file it replaces. They are kept twice: in the stored settings ("LevelDataHash" and
// "LevelDataHashPrev") and in a small text file beside the progress file, so that losing or resetting the settings
// does not make an untouched progress file look edited. The text form is two lines:
//
//     LevelDataHash <32 lower-case hex digits>
//     LevelDataHashPrev <32 lower-case hex digits, or nothing>
#include <optional>
#include <string>
#include <string_view>

struct ProgressDigests {
    std::string current;
    std::string previous;

    // True when `digest` is one of the two (an empty digest matches nothing).
    bool Matches(std::string_view digest) const { return !digest.empty() && (digest == current || digest == previous); }
};

// Above this a text is no digest file; readers refuse it unread.
inline constexpr std::size_t kMaxProgressDigestsBytes = 256;

std::string FormatProgressDigests(const ProgressDigests& digests);
// The digests of a text in exactly the form above (a final line break is optional), or nullopt.
std::optional<ProgressDigests> ParseProgressDigests(std::string_view text);
