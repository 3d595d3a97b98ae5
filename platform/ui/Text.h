#pragma once
// A text label and how it is set: font, size and style, best fit within bounds, alignment,
// rich text, overflow and line spacing.
#include <cstdint>
#include <string>

#include "platform/reflect/Registration.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class FontStyle : std::int32_t { Normal, Bold, Italic, BoldAndItalic };
DROPSTEP_DECLARE_TYPE(FontStyle);
enum class TextAnchor : std::int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
DROPSTEP_DECLARE_TYPE(TextAnchor);
enum class HorizontalWrapMode : std::int32_t { Wrap, Overflow };
DROPSTEP_DECLARE_TYPE(HorizontalWrapMode);
enum class VerticalWrapMode : std::int32_t { Truncate, Overflow };
DROPSTEP_DECLARE_TYPE(VerticalWrapMode);

class Text : public Graphic {
    DROPSTEP_OBJECT(Text)
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    engine::FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(engine::FontStyle style) { fontStyle_ = style; }
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size) { minSize_ = size; }
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size) { maxSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool AlignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool align) { alignByGeometry_ = align; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool richText) { richText_ = richText; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

private:
    std::string text_;
    int fontSize_ = 14;
    std::string font_;
    engine::FontStyle fontStyle_ = engine::FontStyle::Normal;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
};

}  // namespace engine
