/*
 * Starts a program for each link without waiting for it, or just records the link. The process ids
 * are kept so that later calls can collect the ended children, which would otherwise stay as
 * zombies.
 */
#include "engine/standin/LinkOpeners.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine::standin {

// Collects only what has ended; an opener still running is left to go on.
XdgLinkOpener::~XdgLinkOpener() { Reap(); }

void XdgLinkOpener::OpenLink(const std::string& url) {
    Reap();
    std::vector<char*> argv{const_cast<char*>(program_.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Returns the error number itself, so rc is what goes to strerror, not errno.
    int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        log::Warn("link: cannot start {}: {}", program_, std::strerror(rc));
        return;
    }
    log::Info("link: {} started for {}", program_, url);
    children_.push_back(pid);
}

std::size_t XdgLinkOpener::Running() {
    Reap();
    return children_.size();
}

void XdgLinkOpener::Reap() {
    // The opener hands the address on and ends; its exit is collected on the next call, never waited for.
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 while the child runs, which keeps it listed; ECHILD means there is
        // nothing left to collect.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void RecordingLinkOpener::OpenLink(const std::string& url) {
    opened_.push_back(url);
    log::Info("link recorded (no browser in a headless run): {}", url);
}

}  // namespace engine::standin
