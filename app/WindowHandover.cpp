/*
 * Swaps the process image for the window executable in the same folder, or compiles to stubs when
 * TAVIK_WINDOW_EXECUTABLE is not defined.
 */
#include "app/WindowHandover.h"

#ifdef TAVIK_WINDOW_EXECUTABLE

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

bool HandsOverWindowRuns() { return true; }

int HandOverToWindow(char** argv) {
    std::error_code ec;
    // The link gives the executable's real path, whatever the working directory or argv[0].
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "tavik: cannot find this executable's folder: %s\n", ec.message().c_str());
        return 1;
    }
    std::filesystem::path window = self.parent_path() / TAVIK_WINDOW_EXECUTABLE;
    ::execv(window.c_str(), argv);
    // A successful execv does not return, so this line means it failed.
    std::fprintf(stderr, "tavik: cannot start %s: %s (--headless runs without a window)\n", window.c_str(),
                 std::strerror(errno));
    return 1;
}

#else

bool HandsOverWindowRuns() { return false; }
int HandOverToWindow(char**) { return 1; }

#endif
