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
    if (w > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) / 3 / h || rgb.size() != w * h * 3) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    const png_int_32 stride = static_cast<png_int_32>(w * 3);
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

std::optional<Image> decodePng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    Image out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    if (out.width <= 0 || out.height <= 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace platform
