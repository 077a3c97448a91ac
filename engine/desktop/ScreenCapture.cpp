/*
 * Serves queued screenshot requests after a frame is rendered. AfterRender reads the back buffer
 * at most once per call, hands that one picture to WritePng for each due request, and sorts the
 * paths into written and failed. WritePng encodes through a set of SDL callbacks into a string in
 * memory, and only a complete encoding goes on to WriteFileAtomic, so a failed encoding never
 * reaches the target path.
 */
#include "engine/desktop/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine::desktop {
namespace {

// An SDL stream that appends to a string, so the PNG encoder writes into memory and the file can then be
// replaced in one atomic step.
struct MemoryStream {
    std::string bytes;
    size_t position = 0;
};

Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<MemoryStream*>(rw->hidden.unknown.data1)->bytes.size());
}

// Only a target before the start is refused; one past the end is accepted, and the next write
// grows the string to reach it. With 100 bytes and position 100, an offset of -20 from RW_SEEK_CUR
// gives 80.
Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<MemoryStream*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->position)
                                          : static_cast<Sint64>(s->bytes.size());
    Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start of a memory stream");
    s->position = static_cast<size_t>(target);
    return target;
}

size_t StreamRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Writes at the position, not always at the end: after a seek back to 80 in 100 bytes, 4 bytes
// replace 80 to 83 and the size stays 100.
size_t StreamWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<MemoryStream*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    if (s->position + n > s->bytes.size()) s->bytes.resize(s->position + n);
    std::memcpy(s->bytes.data() + s->position, data, n);
    s->position += n;
    return count;
}

// Frees just the SDL_RWops. The MemoryStream is a local of WritePng, which still needs its bytes
// after the close.
int StreamClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

void ScreenCapture::RequestAtFrame(std::uint64_t frame, std::filesystem::path path) {
    // A stored 0 marks a request for the next frame, so a request naming frame 0 is kept as frame
    // 1.
    pending_.push_back(Request{frame == 0 ? 1 : frame, std::move(path)});
}

void ScreenCapture::RequestNextFrame(std::filesystem::path path) { pending_.push_back(Request{0, std::move(path)}); }

void ScreenCapture::AfterRender(std::uint64_t frame, int width, int height) {
    if (pending_.empty()) return;
    auto due = [&](const Request& r) { return r.frame <= frame; };
    // Reading the framebuffer back stalls on the GPU, so it is skipped while the requests are all
    // for later frames.
    if (std::none_of(pending_.begin(), pending_.end(), due)) return;
    SurfacePtr picture = ReadFramebuffer(width, height);
    // At frame 10, requests stored as 0, 10 and 12 split into two served and one kept. A request
    // that fails is not kept either, so it is not retried.
    std::vector<Request> keep;
    for (auto& r : pending_) {
        if (!due(r)) {
            keep.push_back(std::move(r));
            continue;
        }
        std::string error;
        if (!picture) error = fmt::format("cannot read the frame back: {}", SDL_GetError());
        if (picture && WritePng(picture.get(), r.path, &error)) {
            written_.push_back(r.path);
        } else {
            log::Error("screen capture of frame {} to '{}' failed: {}", frame, r.path.string(), error);
            failed_.push_back(r.path);
        }
    }
    pending_ = std::move(keep);
}

SurfacePtr ScreenCapture::ReadFramebuffer(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    std::vector<std::uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // The buffer is sized for rows without padding, so pack settings left by other GL code must
    // not apply here.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first; a picture file starts at the top. The screen is opaque whatever the passes
    // left in the alpha channel.
    auto* dst = static_cast<std::uint8_t*>(s->pixels);
    size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 comes from GL row 2. The destination steps by the
        // surface's pitch, which may exceed width * 4.
        const std::uint8_t* src = rows.data() + static_cast<size_t>(height - 1 - y) * rowBytes;
        std::uint8_t* out = dst + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        std::memcpy(out, src, rowBytes);
        for (size_t x = 3; x < rowBytes; x += 4) out[x] = 255;
    }
    return s;
}

bool ScreenCapture::WritePng(SDL_Surface* surface, const std::filesystem::path& path, std::string* error) {
    if (!surface) {
        if (error) *error = "no picture";
        return false;
    }
    MemoryStream stream;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        if (error) *error = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    rw->size = StreamSize;
    rw->seek = StreamSeek;
    rw->read = StreamRead;
    rw->write = StreamWrite;
    rw->close = StreamClose;
    // The last argument hands the stream over to be closed through StreamClose, so rw must not be
    // used or freed after this call.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        if (error) *error = fmt::format("cannot encode the PNG: {}", IMG_GetError());
        return false;
    }
    return WriteFileAtomic(path, stream.bytes, error);
}

}  // namespace engine::desktop
