/*
 * Text is turned into glyph quads in stages: Paint finds the font, ChooseScale picks a scale and
 * leaves the matching line breaks in lines_, and PaintLine adds the quads of each line. Widths in
 * lines_ are in the font's base pixels and are multiplied by the scale when placed. The lines are
 * views into the caller's text, so they are good only while that text lives.
 */
#include "platform/ui/draw/TextPainter.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace engine::draw {

namespace {
constexpr float kShadowDrop = 0.06f;  // of the pixel size
constexpr Color kShadowColor{0, 0, 0, 0.28f};
}  // namespace

TextPainter::TextPainter(std::filesystem::path fontsFolder) : folder_(std::move(fontsFolder)) {}

Font* TextPainter::Load(std::string_view name) {
    std::unique_ptr<Font> font;
    try {
        font = std::make_unique<Font>(folder_ / (std::string(name) + ".ttf"));
    } catch (const std::exception& e) {
        Log::Error(std::string("Text: ") + e.what());
    }
    // A failed load is stored as a null font, so a missing file is tried and logged once, not on
    // every paint.
    return fonts_.emplace(std::string(name), std::move(font)).first->second.get();
}

Font* TextPainter::FontNamed(std::string_view name) {
    if (name.empty()) name = kDefaultFont;
    auto found = fonts_.find(name);
    Font* font = found != fonts_.end() ? found->second.get() : Load(name);
    // The default font ends the recursion: if it failed too, the result is null and Paint draws
    // nothing.
    if (font || name == kDefaultFont) return font;
    return FontNamed(kDefaultFont);
}

namespace {

// A word boundary `at` ends the text before it, without the blanks before the boundary.
std::string_view Before(std::string_view text, std::size_t at) {
    text = text.substr(0, at);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}  // namespace

// With width 100, "aa" 40 wide, "aa bb" 90 and "aa bb cc" 140, the cut moves to the second space,
// "aa bb" becomes a line and "cc" goes round again. A single word wider than the width is not
// split.
void TextPainter::BreakParagraph(Font& font, std::string_view paragraph, float width) {
    while (!paragraph.empty()) {
        const float whole = font.Shape(paragraph).advance;
        std::size_t cut = std::string_view::npos;
        float cutAdvance = whole;
        if (whole > width) {
            // The longest run of whole words that fits; the first word alone when none does.
            for (std::size_t at = paragraph.find(' '); at != std::string_view::npos; at = paragraph.find(' ', at + 1)) {
                const std::string_view words = Before(paragraph, at);
                // A boundary inside leading blanks has no words before it; cutting there would add
                // an empty line.
                if (words.empty()) continue;
                const float advance = font.Shape(words).advance;
                if (advance > width && cut != std::string_view::npos) break;
                cut = at;
                cutAdvance = advance;
                if (advance > width) break;
            }
        }
        if (cut == std::string_view::npos) {
            lines_.push_back({paragraph, whole});
            return;
        }
        lines_.push_back({Before(paragraph, cut), cutAdvance});
        // Dropping the blanks keeps the next line from starting indented, and trailing blanks
        // leave nothing, which ends the loop without an extra line.
        paragraph = WithoutLeadingBlanks(paragraph.substr(cut));
    }
}

// Yields at least one line even for an empty paragraph, which the callers' lines_.size() - 1
// relies on. A final newline counts: "a\n" gives two lines.
void TextPainter::BreakLines(Font& font, std::string_view text, float width, bool wrap) {
    lines_.clear();
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (paragraph.empty())
            lines_.push_back({});
        else if (wrap)
            BreakParagraph(font, paragraph, width);
        else
            lines_.push_back({paragraph, font.Shape(paragraph).advance});
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

bool TextPainter::Fits(const Font& font, Rect rect, float scale, const TextStyle& style) const {
    const float lineHeight = font.Ascender() - font.Descender();
    const auto extraLines = static_cast<float>(lines_.size() - 1);
    // The first line takes its full height and each further one a step scaled by the spacing. With
    // line height 56, spacing 1 and three lines at scale 0.5 the block is 84 pixels; the half
    // pixel absorbs rounding.
    if ((lineHeight + extraLines * lineHeight * style.lineSpacing) * scale > rect.height + 0.5f) return false;
    if (style.breaking == engine::LineBreaking::Overflow) return true;
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.advance);
    return widest * scale <= rect.width + 0.5f;
}

float TextPainter::ChooseScale(Font& font, std::string_view text, Rect rect, const TextStyle& style) {
    const bool wrap = style.breaking == engine::LineBreaking::Wrap;
    // Each test breaks the lines anew, so lines_ always belongs to the scale tested last. The
    // width is divided by the scale because advances are in base pixels: 300 pixels at scale 0.5
    // hold 600.
    const auto fitsAt = [&](float scale) {
        BreakLines(font, text, rect.width / scale, wrap);
        return Fits(font, rect, scale, style);
    };
    const float largest = std::max(style.largestSize, style.pixelSize) / Font::kBaseSize;
    if (fitsAt(largest)) return largest;
    // The largest scale that fits, by halving the range between one that fits and one too big.
    float low =
        style.smallestSize > 0 ? std::min(style.smallestSize, style.pixelSize) / Font::kBaseSize : 1 / Font::kBaseSize;
    float high = largest;
    // When even the smallest scale does not fit it is used anyway, and lines_ already matches it.
    if (!fitsAt(low)) return low;
    // low always fits and high never does. Eight halvings shrink a range of 0.5 to about 0.002.
    for (int step = 0; step < 8; ++step) {
        const float middle = (low + high) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    // The last step may have tested a scale that was too big, so the lines are broken again for
    // the one returned.
    fitsAt(low);
    return low;
}

bool TextPainter::PaintLine(UiMesh& mesh, Font& font, const Line& line, Vector2 pen, float scale, Color color,
                            bool shadow) {
    if (line.text.empty()) return true;
    const int generation = atlas_.Generation();
    for (const Font::Placed& placed : font.Shape(line.text).glyphs) {
        const Font::Glyph* glyph = font.GlyphOf(placed.glyph, atlas_);
        if (!glyph) {
            // The atlas is full: start it again; the glyphs come back from the next frame.
            Log::Warning("Text: the glyph atlas is full; it starts anew");
            // Reset raises the generation, which makes each Font drop its cached glyphs at its
            // next GlyphOf; the false return makes Paint give up the rest of this text.
            atlas_.Reset();
            return false;
        }
        if (!glyph->drawn || atlas_.Generation() != generation) continue;
        // top is measured up from the baseline, so the quad's lower edge is top minus height: with
        // top 34, height 40, scale 0.5 and the baseline at 100, it spans 97 to 117.
        const Rect quad{pen.x + (placed.x + glyph->left) * scale,
                        pen.y + (placed.y + glyph->top - glyph->height) * scale, glyph->width * scale,
                        glyph->height * scale};
        mesh.AddGlyph(quad, glyph->uv, color, shadow ? 0.12f : 0);
    }
    return true;
}

void TextPainter::Paint(UiMesh& mesh, std::string_view text, Rect rect, const TextStyle& style) {
    Font* font = text.empty() || style.pixelSize <= 0 ? nullptr : FontNamed(style.font);
    if (!font) return;
    const float scale = ChooseScale(*font, text, rect, style);
    const float lineHeight = (font->Ascender() - font->Descender()) * scale;
    const float step = lineHeight * style.lineSpacing;
    // Read only after ChooseScale, which fills lines_.
    const float block = lineHeight + step * static_cast<float>(lines_.size() - 1);
    // Alignments run top left to bottom right: the row places the block, the column each line.
    const int row = static_cast<int>(style.alignment) / 3, column = static_cast<int>(style.alignment) % 3;
    // In a rectangle from 0 to 100 with a block of 40, the top lies at 100, 70 or 40 for the three
    // rows.
    const float top = row == 0 ? rect.y + rect.height : row == 1 ? rect.y + (rect.height + block) / 2 : rect.y + block;
    const float firstBaseline = top - font->Ascender() * scale;
    const bool truncate = style.clipping == engine::LineClipping::Truncate;
    // All shadows go in before any text, so the shadow of one line cannot darken the letters of
    // another.
    for (const bool shadow : {true, false}) {
        if (shadow && !style.shadow) continue;
        const float drop = shadow ? style.pixelSize * kShadowDrop : 0;
        const Color color = shadow ? Color{0, 0, 0, kShadowColor.a * style.color.a} : style.color;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const float baseline = firstBaseline - step * static_cast<float>(i);
            // The descender is negative, so this is the line's lower edge. The first line is drawn
            // even if it does not fit; later ones stop once they pass the bottom by more than half
            // a pixel.
            if (truncate && i > 0 && baseline + font->Descender() * scale < rect.y - 0.5f) break;
            const float width = lines_[i].advance * scale;
            const float x = column == 0   ? rect.x
                            : column == 1 ? rect.x + (rect.width - width) / 2
                                          : rect.x + rect.width - width;
            if (!PaintLine(mesh, *font, lines_[i], {x, baseline - drop}, scale, color, shadow)) return;
        }
    }
}

}  // namespace engine::draw
