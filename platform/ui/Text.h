#pragma once
// A text label and how it is set: font, size and style, best fit within bounds, alignment,
// rich text, overflow and line spacing.
#include <cstdint>
#include <string>

#include "platform/reflect/Registration.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextStyle : std::int32_t { Normal, Bold, Italic, BoldItalic };
DROPSTEP_DECLARE_TYPE(TextStyle);
// Where lines sit in the text's rectangle: nine places, top left first.
enum class TextAlignment : std::int32_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
DROPSTEP_DECLARE_TYPE(TextAlignment);
// Lines too wide for the rectangle: broken onto the next line, or running past its edge.
enum class LineBreaking : std::int32_t { Wrap, Overflow };
DROPSTEP_DECLARE_TYPE(LineBreaking);
// Lines below the rectangle: left out, or drawn past its edge.
enum class LineClipping : std::int32_t { Truncate, Overflow };
DROPSTEP_DECLARE_TYPE(LineClipping);

class Text : public Graphic {
    DROPSTEP_OBJECT(Text)
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    engine::TextStyle Style() const { return style_; }
    void SetStyle(engine::TextStyle style) { style_ = style; }
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool bestFit) { bestFit_ = bestFit; }
    int BestFitMinSize() const { return minSize_; }
    void SetBestFitMinSize(int size) { minSize_ = size; }
    int BestFitMaxSize() const { return maxSize_; }
    void SetBestFitMaxSize(int size) { maxSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool AlignToGlyphs() const { return alignToGlyphs_; }
    void SetAlignToGlyphs(bool align) { alignToGlyphs_ = align; }
    bool RichText() const { return richText_; }
    void SetRichText(bool richText) { richText_ = richText; }
    engine::LineBreaking LineBreaking() const { return lineBreaking_; }
    void SetLineBreaking(engine::LineBreaking mode) { lineBreaking_ = mode; }
    engine::LineClipping LineClipping() const { return lineClipping_; }
    void SetLineClipping(engine::LineClipping mode) { lineClipping_ = mode; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_;
    engine::TextStyle style_ = engine::TextStyle::Normal;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool alignToGlyphs_ = false;
    bool richText_ = true;
    engine::LineBreaking lineBreaking_ = engine::LineBreaking::Wrap;
    engine::LineClipping lineClipping_ = engine::LineClipping::Truncate;
    float lineSpacing_ = 1;
};

}  // namespace engine
