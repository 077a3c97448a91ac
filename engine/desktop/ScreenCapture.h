#pragma once
// Writes the drawn frame to a PNG. Requests name a frame (the driver's --capture FRAME:PATH) or simply the next
// frame drawn (the game's screenshot); the renderer's after-render hook serves them before the frame is shown,
// by reading the back buffer. The file is written beside its target and renamed over it, so code that waits for
// the file to appear never reads a half-written picture.
#include <SDL_surface.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::desktop {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class ScreenCapture {
public:
    void RequestAtFrame(std::uint64_t frame, std::filesystem::path path);
    void RequestNextFrame(std::filesystem::path path);

    // Serves the requests due at `frame` (and those for any earlier frame, late rather than never) from the
    // current framebuffer of `width` x `height` pixels. Needs the frame's GL context current.
    void AfterRender(std::uint64_t frame, int width, int height);

    size_t PendingCount() const { return pending_.size(); }
    // Paths written, and paths that could not be written (each also logged), since the start.
    const std::vector<std::filesystem::path>& Written() const { return written_; }
    const std::vector<std::filesystem::path>& Failed() const { return failed_; }

    // The framebuffer as an opaque RGBA32 surface with the top row first, as a picture file has it.
    static SurfacePtr ReadFramebuffer(int width, int height);
    // Encodes the surface as PNG and replaces `path` atomically. False with a reason in `error`.
    static bool WritePng(SDL_Surface* surface, const std::filesystem::path& path, std::string* error);

private:
    struct Request {
        std::uint64_t frame;  // 0: the next frame drawn
        std::filesystem::path path;
    };
    std::vector<Request> pending_;
    std::vector<std::filesystem::path> written_, failed_;
};

}  // namespace engine::desktop
