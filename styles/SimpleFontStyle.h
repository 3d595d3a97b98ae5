#pragma once
// A text style: the text's font settings and a colour, applied to a scene object's text in a
// fixed order with the colour last.
#include <cstdint>
#include <string>

#include "platform/reflect/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Registration.h"
#include "platform/ui/Text.h"
#include "styles/IApplyResource.h"

namespace Hueset {

// The font settings of a text, at the text's defaults. The font is named by text; empty is none.
struct FontData {
    std::string font;
    std::int32_t fontSize = 14;
    engine::TextStyle fontStyle = engine::TextStyle::Normal;
    bool bestFit = false;
    std::int32_t minSize = 10;
    std::int32_t maxSize = 40;
    engine::TextAlignment alignment = engine::TextAlignment::TopLeft;
    bool alignByGeometry = false;
    bool richText = true;
    engine::LineBreaking horizontalOverflow = engine::LineBreaking::Wrap;
    engine::LineClipping verticalOverflow = engine::LineClipping::Truncate;
    float lineSpacing = 1;
    friend bool operator==(const FontData&, const FontData&) = default;
};
DROPSTEP_DECLARE_TYPE(FontData);

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class SimpleFontStyle : public IApplyResource {
public:
    const std::string& Font() const { return m_FontData.font; }
    void SetFont(std::string font) { m_FontData.font = std::move(font); }
    bool SupportRichText() const { return m_FontData.richText; }
    void SetSupportRichText(bool v) { m_FontData.richText = v; }
    bool ResizeTextForBestFit() const { return m_FontData.bestFit; }
    void SetResizeTextForBestFit(bool v) { m_FontData.bestFit = v; }
    std::int32_t ResizeTextMinSize() const { return m_FontData.minSize; }
    void SetResizeTextMinSize(std::int32_t v) { m_FontData.minSize = v; }
    std::int32_t ResizeTextMaxSize() const { return m_FontData.maxSize; }
    void SetResizeTextMaxSize(std::int32_t v) { m_FontData.maxSize = v; }
    engine::TextAlignment Alignment() const { return m_FontData.alignment; }
    void SetAlignment(engine::TextAlignment v) { m_FontData.alignment = v; }
    bool AlignByGeometry() const { return m_FontData.alignByGeometry; }
    void SetAlignByGeometry(bool v) { m_FontData.alignByGeometry = v; }
    std::int32_t FontSize() const { return m_FontData.fontSize; }
    void SetFontSize(std::int32_t v) { m_FontData.fontSize = v; }
    engine::LineBreaking HorizontalOverflow() const { return m_FontData.horizontalOverflow; }
    void SetHorizontalOverflow(engine::LineBreaking v) { m_FontData.horizontalOverflow = v; }
    engine::LineClipping VerticalOverflow() const { return m_FontData.verticalOverflow; }
    void SetVerticalOverflow(engine::LineClipping v) { m_FontData.verticalOverflow = v; }
    float LineSpacing() const { return m_FontData.lineSpacing; }
    void SetLineSpacing(float v) { m_FontData.lineSpacing = v; }
    engine::TextStyle GetFontStyle() const { return m_FontData.fontStyle; }
    void SetFontStyle(engine::TextStyle v) { m_FontData.fontStyle = v; }
    engine::Color Color() const { return m_Color; }
    void SetColor(engine::Color color) { m_Color = color; }

    // Nothing without a target or a text on it.
    void Apply(engine::SceneObject* target) const override;

    FontData m_FontData;
    engine::Color m_Color = engine::Color::Black();
    friend bool operator==(const SimpleFontStyle& a, const SimpleFontStyle& b) {
        return a.m_FontData == b.m_FontData && a.m_Color == b.m_Color;
    }
};
DROPSTEP_DECLARE_TYPE(SimpleFontStyle);

}  // namespace Hueset
