#pragma once
// The link openers of a machine without a store app: a window run hands the address to `xdg-open`, started with
// the address as its one argument (posix_spawn, no shell, so nothing in an address is ever run as a command); a
// headless run only records the address and writes it to the log.
#include <sys/types.h>
#include <string>
#include <vector>

#include "engine/platform/LinkOpener.h"

namespace engine::standin {

class XdgLinkOpener final : public platform::LinkOpener {
public:
    // `program` is looked up on PATH.
    explicit XdgLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~XdgLinkOpener() override;
    void OpenLink(const std::string& url) override;
    // Children that have not ended yet.
    std::size_t Running();

private:
    void Reap();
    std::string program_;
    std::vector<pid_t> children_;
};

class RecordingLinkOpener final : public platform::LinkOpener {
public:
    void OpenLink(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine::standin
