// A label's lines on the drawn frame: line breaks and wrapping make separate rows of glyphs,
// alignment places them in the label's rectangle, and truncation keeps them inside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/ui/WidgetKit.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "tests/platform/backend/WindowFixture.h"

namespace {

using engine::LineBreaking;
using engine::LineClipping;
using engine::TextAlignment;

// Where the glyphs of a label landed: the bands of screen rows they cover, top first, and the
// box around them (screen pixels from the lower left corner).
struct Ink {
    struct Band {
        int top = 0, bottom = 0;
    };
    std::vector<Band> bands;
    int left = 1 << 20, right = -1, top = -1, bottom = 1 << 20;
};

class TextRenderTest : public testing_support::WindowTest {
protected:
    TextRenderTest() {
        auto canvas = engine::widgets::MakeCanvas("Canvas", 0);
        // 216 x 192 screen pixels from (72, 192).
        label =
            engine::widgets::MakeLabel("Label", canvas, {{0.2f, 0.3f}, {0.8f, 0.6f}}, "", 60, engine::Color::White());
        rect = label->Owner().Find<engine::LayoutRect>()->ScreenRect();
    }

    // The label's glyphs: the frame with `text` against the frame without it.
    Ink InkOf(const std::string& text) {
        label->SetText("");
        const engine::FrameImage without = Draw(0);
        label->SetText(text);
        const engine::FrameImage& with = Draw(0);
        Ink ink;
        bool inBand = false;
        for (int row = 0; row < with.height; ++row) {
            const int y = with.height - 1 - row;  // screen row, counted from the top of the image
            bool inked = false;
            for (int x = 0; x < with.width; ++x) {
                const auto p = with.At(x, row), q = without.At(x, row);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 120) continue;
                inked = true;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::max(ink.top, y), ink.bottom = std::min(ink.bottom, y);
            }
            if (inked && !inBand) ink.bands.push_back({y, y});
            if (inked) ink.bands.back().bottom = y;
            inBand = inked;
        }
        return ink;
    }

    engine::Ref<engine::Text> label;
    engine::Rect rect;
};

TEST_F(TextRenderTest, LineBreaksAndWrappingMakeRowsOfGlyphsInsideTheRectangle) {
    struct Case {
        const char* text;
        LineBreaking breaking;
        std::size_t rows;
        bool insideWidth;
    };
    for (const Case& c : std::vector<Case>{{"One\nTwo\nSix", LineBreaking::Wrap, 3, true},
                                           {"One\r\nTwo", LineBreaking::Overflow, 2, true},
                                           {"Hop down the stairs", LineBreaking::Wrap, 2, true},
                                           {"Hop down the stairs", LineBreaking::Overflow, 1, false}}) {
        label->SetLineBreaking(c.breaking);
        const Ink ink = InkOf(c.text);
        EXPECT_EQ(ink.bands.size(), c.rows) << c.text;
        EXPECT_EQ(ink.left >= rect.x - 2 && ink.right <= rect.x + rect.width + 2, c.insideWidth) << c.text;
    }
}

TEST_F(TextRenderTest, AlignmentPlacesTheLinesAtTheRectanglesSidesAndCentre) {
    struct Case {
        TextAlignment alignment;
        int column, row;  // 0 left or top, 1 centre, 2 right or bottom
    };
    for (const Case& c : std::vector<Case>{
             {TextAlignment::TopLeft, 0, 0}, {TextAlignment::Centre, 1, 1}, {TextAlignment::BottomRight, 2, 2}}) {
        label->SetAlignment(c.alignment);
        const Ink ink = InkOf("Ab\nAb");
        const float slack = 8;  // the glyphs' side bearings and the line's spacing above capitals
        const float left = rect.x, right = rect.x + rect.width, top = rect.y + rect.height, bottom = rect.y;
        const float inkX[] = {static_cast<float>(ink.left), (ink.left + ink.right) / 2.0f,
                              static_cast<float>(ink.right)};
        const float inkY[] = {static_cast<float>(ink.top), (ink.top + ink.bottom) / 2.0f,
                              static_cast<float>(ink.bottom)};
        const float placeX[] = {left, left + rect.width / 2, right};
        const float placeY[] = {top, bottom + rect.height / 2, bottom};
        EXPECT_NEAR(inkX[c.column], placeX[c.column], slack) << static_cast<int>(c.alignment);
        EXPECT_NEAR(inkY[c.row], placeY[c.row], 3 * slack) << static_cast<int>(c.alignment);
        EXPECT_TRUE(ink.left >= left - 2 && ink.right <= right + 2 && ink.bottom >= bottom - 2 && ink.top <= top + 2)
            << static_cast<int>(c.alignment);
    }
}

TEST_F(TextRenderTest, TooManyLinesShrinkToFitTruncateAtTheMinimumSizeOrOverflow) {
    const std::string lines = "1\n2\n3\n4\n5\n6";  // at its size, twice the rectangle's height
    label->SetFontSize(180);
    const Ink shrunk = InkOf(lines);
    EXPECT_EQ(shrunk.bands.size(), 6u);
    EXPECT_GE(shrunk.bottom, rect.y - 2);

    label->SetBestFitMinSize(180);  // no smaller than its size: the lines that do not fit go
    const Ink truncated = InkOf(lines);
    EXPECT_LT(truncated.bands.size(), 6u);
    EXPECT_GE(truncated.bands.size(), 1u);
    EXPECT_GE(truncated.bottom, rect.y - 2);

    label->SetLineClipping(LineClipping::Overflow);
    const Ink overflowing = InkOf(lines);
    EXPECT_EQ(overflowing.bands.size(), 6u);
    EXPECT_LT(overflowing.bottom, rect.y - 20);
}

TEST_F(TextRenderTest, BestFitGrowsALabelUpToItsLargestSize) {
    const int small = InkOf("Go").bands.at(0).top - InkOf("Go").bands.at(0).bottom;
    label->SetBestFit(true);
    label->SetBestFitMaxSize(300);
    const Ink grown = InkOf("Go");
    ASSERT_EQ(grown.bands.size(), 1u);
    EXPECT_GT(grown.bands[0].top - grown.bands[0].bottom, 2 * small);
    EXPECT_TRUE(grown.left >= rect.x - 2 && grown.right <= rect.x + rect.width + 2);
}

}  // namespace
