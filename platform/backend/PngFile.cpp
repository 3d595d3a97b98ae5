/*
 * Looks up pixels in a tightly packed RGB image and writes such an image through libpng's
 * simplified interface, turning a failure into an exception.
 */
#include "platform/backend/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace engine {

FrameImage::Pixel FrameImage::At(int x, int y) const {
    // Three bytes a pixel, row by row: in an image 10 wide, (2, 1) starts at (1 * 10 + 2) * 3 =
    // 36. The caller keeps x and y inside the image.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

void WritePng(const std::filesystem::path& file, const FrameImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.rgb.data(), image.width * 3, nullptr)) {
        const std::string reason = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot write the picture '" + file.string() + "': " + reason);
    }
}

}  // namespace engine
