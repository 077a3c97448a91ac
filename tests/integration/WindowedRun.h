#pragma once
// Runs the real tavik binary in a window on SDL's offscreen driver (software OpenGL, no display) with the dummy
// sound card, and reads the pictures it captures.
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/desktop/ScreenCapture.h"

struct WindowedRunResult {
    int exitCode = -1;
    std::string output;
};

inline WindowedRunResult RunWindowed(const std::string& args) {
    std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(TAVIK_BINARY) + " " + args +
                      " 2>&1";
    WindowedRunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A captured picture as RGBA bytes, read with the origin at the bottom-left like the engine's screen.
class CapturedPicture {
public:
    explicit CapturedPicture(const std::filesystem::path& path) {
        engine::desktop::SurfacePtr loaded(IMG_Load(path.c_str()));
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool IsValid() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // Channels 0..255 of the pixel `y` rows up from the bottom.
    glm::ivec4 At(int x, int y) const {
        const auto* row = static_cast<const unsigned char*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const unsigned char* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    engine::desktop::SurfacePtr surface_;
};
