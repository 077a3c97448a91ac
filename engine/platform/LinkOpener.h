#pragma once
// The platform's link opener: hands a web or store address to whatever opens such addresses outside the game (a
// browser, the store app). The opener in use is reached through Links(); until a platform sets one, the null
// opener stands for "no way to open links": it writes the address to the log and opens nothing.
#include <string>

namespace engine::platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Never blocks; an address the platform cannot open is the platform's to report.
    virtual void OpenLink(const std::string& url) = 0;
};

class NullLinkOpener final : public LinkOpener {
public:
    void OpenLink(const std::string& url) override;
};

// The opener in use. Never null.
LinkOpener& Links();
// Installs an opener the caller keeps alive while it is installed; nullptr returns to the null opener.
void SetLinks(LinkOpener* opener);

}  // namespace engine::platform
