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
    return fonts_.emplace(std::string(name), std::move(font)).first->second.get();
}

Font* TextPainter::FontNamed(std::string_view name) {
    if (name.empty()) name = kDefaultFont;
    auto found = fonts_.find(name);
    Font* font = found != fonts_.end() ? found->second.get() : Load(name);
    if (font || name == kDefaultFont) return font;
    return FontNamed(kDefaultFont);
}

void TextPainter::Paint(UiMesh& mesh, std::string_view text, Rect rect, const TextStyle& style) {
    Font* font = text.empty() ? nullptr : FontNamed(style.font);
    if (!font) return;
    const Font::Run& run = font->Shape(text);
    float scale = style.pixelSize / Font::kBaseSize;
    if (run.advance * scale > rect.width && run.advance > 0) scale = rect.width / run.advance;
    const float originX = rect.x + (rect.width - run.advance * scale) / 2;
    const float baseline = rect.y + rect.height / 2 - (font->Ascender() + font->Descender()) * scale / 2;
    const int generation = atlas_.Generation();
    for (const bool shadow : {true, false}) {
        if (shadow && !style.shadow) continue;
        const float drop = shadow ? style.pixelSize * kShadowDrop : 0;
        const Color color = shadow ? Color{0, 0, 0, kShadowColor.a * style.color.a} : style.color;
        for (const Font::Placed& placed : run.glyphs) {
            const Font::Glyph* glyph = font->GlyphOf(placed.glyph, atlas_);
            if (!glyph) {
                // The atlas is full: start it again; the glyphs come back from the next frame.
                Log::Warning("Text: the glyph atlas is full; it starts anew");
                atlas_.Reset();
                return;
            }
            if (!glyph->drawn || atlas_.Generation() != generation) continue;
            const Rect quad{originX + (placed.x + glyph->left) * scale,
                            baseline - drop + (placed.y + glyph->top - glyph->height) * scale, glyph->width * scale,
                            glyph->height * scale};
            mesh.AddGlyph(quad, glyph->uv, color, shadow ? 0.12f : 0);
        }
    }
}

}  // namespace engine::draw
