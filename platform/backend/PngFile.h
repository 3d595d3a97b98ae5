#pragma once
// Writing images as PNG files (libpng).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// An RGB image, 8 bits a channel, rows from the top.
struct FrameImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0;
    };
    // `y` counts from the top row.
    Pixel At(int x, int y) const;
};

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::filesystem::path& file, const FrameImage& image);

}  // namespace engine
