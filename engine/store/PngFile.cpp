/*
 * Encodes the pixels as a PNG in memory and hands the bytes to WriteFileAtomic, so an encoding
 * failure leaves the disk untouched.
 */
#include "engine/store/PngFile.h"

#include <png.h>

#include <string_view>

#include "engine/store/AtomicFile.h"

namespace engine {

bool WritePngFile(const std::filesystem::path& target, int width, int height, const std::vector<std::uint8_t>& rgba,
                  std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // A 2 x 3 picture needs 2 * 3 * 4 = 24 bytes. The cast comes first so that the product is not
    // computed in int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return fail("the picture's size does not match its pixels");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer this call only reports the size needed; the second one fills the buffer.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return fail(image.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return fail(image.message);
    bytes.resize(size);
    return WriteFileAtomic(target, bytes, error);
}

}  // namespace engine
