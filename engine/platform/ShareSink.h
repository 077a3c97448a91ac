#pragma once
// The platform's share chooser: a text, and a picture when there is one, handed to whatever the player picks to
// send them with. The game builds the intent; the sink in use (Shares()) delivers it. Until a platform sets one,
// the null sink writes the intent to the log and shares nothing.
#include <string>

namespace engine::platform {

struct ShareIntent {
    std::string action;        // "ACTION_SEND"
    std::string type;          // "image/png" with a picture, else "text/plain"
    std::string stream;        // "file://" and the picture's path; empty without a picture
    std::string text;          // the text to send
    std::string chooserTitle;  // the chooser's title

    bool operator==(const ShareIntent&) const = default;
};

class ShareSink {
public:
    virtual ~ShareSink() = default;
    // Never blocks for long; what cannot be shared is the sink's to report.
    virtual void Share(const ShareIntent& intent) = 0;
};

class NullShareSink final : public ShareSink {
public:
    void Share(const ShareIntent& intent) override;
};

// The sink in use. Never null.
ShareSink& Shares();
// Installs a sink the caller keeps alive while it is installed; nullptr returns to the null sink.
void SetShares(ShareSink* sink);

}  // namespace engine::platform
