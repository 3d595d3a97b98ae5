#pragma once
// Lays labels out as glyph quads. A label's text breaks into lines at its line breaks and,
// when it wraps, between words where a line would outgrow the rectangle's width; the lines
// sit in the rectangle by the label's alignment, one line height times the line spacing
// apart. A label shrinks (down to its smallest size) until its lines fit the rectangle,
// rather than lose words; a best-fit label also grows up to its largest size. Lines that
// still fall below the rectangle are left out when it truncates (the first line always
// shows). Lines are shaped once and then cached by their font, so a label drawn again costs
// lookups. Fonts are files "<name>.ttf" in the fonts folder, loaded on first use; a label
// without a font, or naming one that does not load, uses the default font.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/ui/Text.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/GlyphAtlas.h"
#include "platform/ui/draw/UiMesh.h"

namespace engine::draw {

struct TextStyle {
    std::string_view font;  // empty: the default font
    float pixelSize = 14;
    Color color = Color::White();
    bool shadow = false;  // a soft dark shadow below the glyphs
    TextAlignment alignment = TextAlignment::Centre;
    engine::LineBreaking breaking = engine::LineBreaking::Wrap;
    engine::LineClipping clipping = engine::LineClipping::Truncate;
    float lineSpacing = 1;
    float smallestSize = 0;  // pixels; 0: the pixel size, never smaller
    float largestSize = 0;   // pixels; above the pixel size: a best fit up to it
};

class TextPainter {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans-Bold";

    explicit TextPainter(std::filesystem::path fontsFolder);

    void Paint(UiMesh& mesh, std::string_view text, Rect rect, const TextStyle& style);
    GlyphAtlas& Atlas() { return atlas_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Line {
        std::string_view text;
        float advance = 0;  // base pixels
    };

    Font* FontNamed(std::string_view name);
    Font* Load(std::string_view name);
    // Breaks `text` into lines_ no wider than `width` base pixels where words allow.
    void BreakLines(Font& font, std::string_view text, float width, bool wrap);
    void BreakParagraph(Font& font, std::string_view paragraph, float width);
    // Whether lines_ fit `rect` at `scale` (their width only when they wrap).
    bool Fits(const Font& font, Rect rect, float scale, const TextStyle& style) const;
    // The scale the lines are drawn at, lines_ broken for it.
    float ChooseScale(Font& font, std::string_view text, Rect rect, const TextStyle& style);
    // Glyph quads of one line; false when the atlas had to start anew.
    bool PaintLine(UiMesh& mesh, Font& font, const Line& line, Vector2 pen, float scale, Color color, bool shadow);

    std::filesystem::path folder_;
    std::unordered_map<std::string, std::unique_ptr<Font>, NameHash, std::equal_to<>> fonts_;  // none: unloadable
    GlyphAtlas atlas_;
    std::vector<Line> lines_;  // kept between labels, so laying out allocates nothing
};

}  // namespace engine::draw
