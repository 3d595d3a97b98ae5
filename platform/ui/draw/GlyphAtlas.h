#pragma once
// One 8-bit texture image holding rendered glyphs, packed in shelves (rows of glyphs of
// similar height). It remembers which rows changed since the renderer last uploaded it, so
// an unchanged atlas costs no upload.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine::draw {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };

    GlyphAtlas() : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {}

    // Copies a `width` x `height` bitmap (rows `pitch` bytes apart) in; none when full.
    std::optional<Region> Add(int width, int height, const std::uint8_t* bitmap, int pitch);
    // Empties the atlas (every glyph must be added again).
    void Reset();

    const std::uint8_t* Pixels() const { return pixels_.data(); }
    // The rows changed since the last MarkUploaded, as [first, end); empty when none.
    int DirtyBegin() const { return dirtyBegin_; }
    int DirtyEnd() const { return dirtyEnd_; }
    void MarkUploaded() { dirtyBegin_ = dirtyEnd_ = 0; }
    // Increases on every Reset, so users of regions know theirs are stale.
    int Generation() const { return generation_; }

private:
    static constexpr int kPadding = 1;
    std::vector<std::uint8_t> pixels_;
    int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
    int generation_ = 0;
};

}  // namespace engine::draw
