#pragma once
// RGB images and their PNG encoding. The game never encodes; the platform does it here.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// 24-bit RGB, rows from the top, no padding: rgb.size() == width * height * 3.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    bool valid() const {
        return width > 0 && height > 0 && rgb.size() == static_cast<std::size_t>(width) * height * 3;
    }
};

// 32-bit RGBA, rows from the top, no padding (atlas pages).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The PNG bytes, or empty when the image is not valid or encoding fails.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgb);
inline std::vector<std::uint8_t> encodePng(const Image& image) {
    return encodePng(image.width, image.height, image.rgb);
}
// The image as RGB (alpha dropped, palettes expanded), or none for bytes that are not a PNG.
std::optional<Image> decodePng(const std::vector<std::uint8_t>& bytes);
// The image as RGBA (opaque where the file has no alpha), or none for bytes that are not a PNG.
std::optional<RgbaImage> decodePngRgba(const std::vector<std::uint8_t>& bytes);

}  // namespace platform
