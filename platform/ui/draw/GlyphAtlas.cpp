/*
 * Add fills shelves from left to right and top row down, never reusing space until Reset clears
 * everything.
 */
#include "platform/ui/draw/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine::draw {

std::optional<GlyphAtlas::Region> GlyphAtlas::Add(int width, int height, const std::uint8_t* bitmap, int pitch) {
    if (width + kPadding > kSize || height + kPadding > kSize) return std::nullopt;
    // At cursor 2040 a glyph 20 wide needs 2061 columns with padding, so a new shelf opens below
    // the tallest glyph of this one.
    if (cursorX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = cursorX_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize) return std::nullopt;
    const Region region{cursorX_, shelfY_, width, height};
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels_[static_cast<std::size_t>(shelfY_ + row) * kSize + static_cast<std::size_t>(cursorX_)],
                    bitmap + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(width));
    cursorX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    // Equal bounds mean no dirty rows; taking the minimum then would stretch the range up to row
    // 0.
    dirtyBegin_ = dirtyBegin_ == dirtyEnd_ ? region.y : std::min(dirtyBegin_, region.y);
    dirtyEnd_ = std::max(dirtyEnd_, region.y + height);
    return region;
}

void GlyphAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    shelfY_ = shelfHeight_ = cursorX_ = 0;
    dirtyBegin_ = 0;
    dirtyEnd_ = kSize;
    ++generation_;
}

}  // namespace engine::draw
