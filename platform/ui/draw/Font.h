#pragma once
// A font file: text shaped by HarfBuzz into positioned glyphs, and glyphs rendered by
// FreeType as signed distance fields into a glyph atlas, so one rendering serves every text
// size with sharp edges. Shaped runs are cached by their text and glyphs by their index, so
// a label drawn again costs a lookup.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/draw/GlyphAtlas.h"

namespace engine::draw {

class Font {
public:
    static constexpr float kBaseSize = 48;  // pixels per em of the shaped runs and atlas glyphs
    static constexpr int kSpread = 6;       // pixels of distance field around each glyph

    struct Glyph {
        float uv[4] = {};                                // atlas region: u0, v0, u1, v1
        float left = 0, top = 0, width = 0, height = 0;  // base pixels from the pen, y up
        bool drawn = false;                              // false for blanks
    };
    struct Placed {
        std::uint32_t glyph;
        float x, y;  // base pixels from the run's start on the baseline
    };
    struct Run {
        std::vector<Placed> glyphs;
        float advance = 0;  // base pixels
    };

    // Throws std::runtime_error naming the file when it cannot be read as a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Run& Shape(std::string_view text);
    // The glyph's atlas image, rendered on first use; none when the atlas is full.
    const Glyph* GlyphOf(std::uint32_t index, GlyphAtlas& atlas);
    float Ascender() const;   // base pixels above the baseline
    float Descender() const;  // base pixels below it (negative)

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::draw
