/*
 * Turns raw pixels into PNG bytes and back through libpng's in-memory interface. Encoding makes
 * two passes, one to learn the size and one to write. Both decoders share one routine and differ
 * in the pixel format they ask for.
 */
#include "platform/device/Png.h"

#include <cstring>
#include <limits>

#include <png.h>

namespace platform {

// libpng's simplified interface reports failures by its return value, so no long jump crosses
// this code.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    if (width <= 0 || height <= 0) return {};
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    // Dividing the limit avoids overflow in w * h * 3 and keeps the stride cast below in range. A
    // 2 x 2 image must bring exactly 12 bytes.
    if (w > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / 3 / h || rgb.size() != w * h * 3) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    const png_int_32 stride = static_cast<png_int_32>(w * 3);
    // With a null buffer libpng stores no image and just reports the size needed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr) || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), stride, nullptr)) {
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

namespace {

// Decodes into `format` (PNG_FORMAT_RGB or PNG_FORMAT_RGBA); false for bytes that are not a PNG.
bool decodeAs(const std::vector<std::uint8_t>& bytes, png_uint_32 format, int& width, int& height,
              std::vector<std::uint8_t>& out) {
    if (bytes.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, because that step fills in the file's own format.
    // PNG_IMAGE_SIZE below depends on this value.
    image.format = format;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    if (width <= 0 || height <= 0) {
        png_image_free(&image);
        return false;
    }
    out.resize(PNG_IMAGE_SIZE(image));
    // Stride 0 means tightly packed rows from the top. With no background given, removing alpha
    // blends onto what the buffer holds, here the zeros from resize, so a fully transparent pixel
    // turns black.
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace

std::optional<Image> decodePng(const std::vector<std::uint8_t>& bytes) {
    Image out;
    if (!decodeAs(bytes, PNG_FORMAT_RGB, out.width, out.height, out.rgb)) return std::nullopt;
    return out;
}

std::optional<RgbaImage> decodePngRgba(const std::vector<std::uint8_t>& bytes) {
    RgbaImage out;
    if (!decodeAs(bytes, PNG_FORMAT_RGBA, out.width, out.height, out.rgba)) return std::nullopt;
    return out;
}

}  // namespace platform
