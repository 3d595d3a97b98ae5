/*
 * Paints short labels into a mesh and reads the result back as geometry, quad counts and log
 * messages, then checks the glyph atlas by itself. The painter tests share a fixture that owns the
 * mesh, the painter and a log capture. Positions come from a box around the mesh's vertices, glyph
 * counts from the number of vertices. The atlas is reached through the painter where running out
 * of room matters, and built alone where packing and dirty rows do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/ui/draw/GlyphAtlas.h"
#include "platform/ui/draw/TextPainter.h"

namespace {

using engine::Rect;
using engine::draw::TextPainter;
using engine::draw::TextStyle;
using engine::draw::UiMesh;

// The box around every glyph quad of a mesh.
Rect Bounds(const UiMesh& mesh) {
    // Starting with the limits swapped lets the first vertex replace all four. A mesh without
    // vertices would leave a width of minus infinity, so paint something visible before asking for
    // the box.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& v : mesh.Vertices()) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

class TextPainterTest : public ::testing::Test {
protected:
    TextPainterTest() { engine::Log::SetConsoleEnabled(false); }
    // Clearing first makes the count that of this text alone. A quad is two triangles, six
    // vertices, so "A B" gives 12 / 6 = 2.
    std::size_t Quads(std::string_view text, const TextStyle& style = {}) {
        mesh.Clear();
        painter.Paint(mesh, text, {0, 0, 1000, 100}, style);
        return mesh.Size() / 6;
    }
    // The distance field reaches this far past a glyph's outline at `pixelSize`.
    static float Padding(float pixelSize) {
        return engine::draw::Font::kSpread * pixelSize / engine::draw::Font::kBaseSize;
    }

    // The order of these members matters: the sink needs the capture, and with the sink in place
    // before the painter, messages from loading fonts are captured too.
    std::shared_ptr<engine::LogCapture> log = std::make_shared<engine::LogCapture>();
    engine::ScopedLogSink guard{log};
    TextPainter painter{engine::DefaultAssetsRoot() / "fonts"};
    UiMesh mesh;
};

TEST_F(TextPainterTest, ALabelIsCentredInItsRectangle) {
    const Rect rect{100, 200, 600, 120};
    painter.Paint(mesh, "LEVEL 12", rect, {"", 72, engine::Color::White(), false});
    const Rect box = Bounds(mesh);
    // The rectangle's centre is (400, 260): 100 + 600 / 2 across and 200 + 120 / 2 down.
    EXPECT_NEAR(box.x + box.width / 2, rect.x + rect.width / 2, 3);
    EXPECT_NEAR(box.y + box.height / 2, rect.y + rect.height / 2, 8);
    EXPECT_GT(box.width, 200);  // eight glyphs of 72 pixels
    EXPECT_LT(box.height, 72 + 2 * Padding(72));
}

TEST_F(TextPainterTest, ALabelWiderThanItsRectangleShrinksToFitIt) {
    const Rect narrow{0, 0, 300, 200};
    painter.Paint(mesh, "LEVEL COMPLETE", narrow, {"", 110, engine::Color::White(), false});
    const Rect box = Bounds(mesh);
    // The padding is taken at the requested 110 pixels. Shrunk text has less, so the bound holds
    // whatever size the painter settles on.
    EXPECT_LE(box.width, narrow.width + 2 * Padding(110));
    EXPECT_GE(box.x, narrow.x - Padding(110));
}

TEST_F(TextPainterTest, BlanksDrawNothingAndAShadowDoublesTheGlyphs) {
    struct Case {
        const char* text;
        bool shadow;
        std::size_t quads;
    };
    // Quads follow characters, not bytes: the five letters of "Größe" take seven bytes in UTF-8,
    // the six of "Привет" twelve.
    for (const Case& c : std::vector<Case>{{"", false, 0},
                                           {"   ", false, 0},
                                           {"A B", false, 2},
                                           {"A B", true, 4},
                                           {"Größe", false, 5},
                                           {"Привет", false, 6}}) {
        EXPECT_EQ(Quads(c.text, {"", 40, engine::Color::White(), c.shadow}), c.quads) << c.text;
    }
}

TEST_F(TextPainterTest, AFontThatDoesNotLoadIsReportedOnceAndTheDefaultDraws) {
    EXPECT_EQ(Quads("OK", {"NoSuchFont", 40, engine::Color::White(), false}), 2u);
    // The same missing font again: a report per paint would make the count below 2.
    EXPECT_EQ(Quads("OK", {"NoSuchFont", 40, engine::Color::White(), false}), 2u);
    std::size_t reports = 0;
    for (const auto& text : log->Texts(engine::LogLevel::Error))
        reports += text.find("NoSuchFont") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

TEST_F(TextPainterTest, AFullAtlasStartsAnewAndTheGlyphsComeBack) {
    engine::draw::GlyphAtlas& atlas = painter.Atlas();
    // The rows are kSize bytes apart although only kSize - 1 of each are used, hence a buffer of
    // kSize * 64.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(engine::draw::GlyphAtlas::kSize) * 64, 1);
    // A block this wide leaves one free column, so each one needs 64 new rows, until Add finds no
    // room and returns nothing.
    while (atlas.Add(engine::draw::GlyphAtlas::kSize - 1, 64, block.data(), engine::draw::GlyphAtlas::kSize)) {}
    const int generation = atlas.Generation();
    EXPECT_EQ(Quads("Dropstep"), 0u);  // no room: the atlas starts anew
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(Quads("Dropstep"), 8u);
}

TEST(GlyphAtlasTest, GlyphsArePackedApartAndOnlyChangedRowsAreDirty) {
    engine::draw::GlyphAtlas atlas;
    // Empties the dirty range, so that what is dirty below comes from the two Adds alone.
    atlas.MarkUploaded();
    const std::vector<std::uint8_t> glyph(20 * 30, 200);
    const auto a = atlas.Add(20, 30, glyph.data(), 20);
    const auto b = atlas.Add(20, 30, glyph.data(), 20);
    ASSERT_TRUE(a && b);
    EXPECT_GE(b->x, a->x + a->width);  // side by side on the shelf, not overlapping
    EXPECT_EQ(atlas.DirtyBegin(), 0);
    // Both glyphs stand on the first shelf, 30 rows high, so the range is rows 0 to 29 with the
    // end exclusive.
    EXPECT_EQ(atlas.DirtyEnd(), 30);
    EXPECT_EQ(atlas.Pixels()[static_cast<std::size_t>(b->y) * engine::draw::GlyphAtlas::kSize + b->x], 200);
    atlas.MarkUploaded();
    EXPECT_EQ(atlas.DirtyBegin(), atlas.DirtyEnd());
    EXPECT_FALSE(atlas.Add(engine::draw::GlyphAtlas::kSize + 1, 4, glyph.data(), 20));
}

}  // namespace
