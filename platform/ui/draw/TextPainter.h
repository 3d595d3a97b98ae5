#pragma once
// Lays labels out as glyph quads: the text is shaped once (then cached by its font), sized to
// the label's font size, shrunk to fit its rectangle's width, and centred in the rectangle.
// Fonts are files "<name>.ttf" in the fonts folder, loaded on first use; a label without a
// font, or naming one that does not load, uses the default font.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/reflect/Math.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/GlyphAtlas.h"
#include "platform/ui/draw/UiMesh.h"

namespace engine::draw {

struct TextStyle {
    std::string_view font;  // empty: the default font
    float pixelSize = 14;
    Color color = Color::White();
    bool shadow = false;  // a soft dark shadow below the glyphs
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

    Font* FontNamed(std::string_view name);
    Font* Load(std::string_view name);

    std::filesystem::path folder_;
    std::unordered_map<std::string, std::unique_ptr<Font>, NameHash, std::equal_to<>> fonts_;  // none: unloadable
    GlyphAtlas atlas_;
};

}  // namespace engine::draw
